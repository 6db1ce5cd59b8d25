#pragma once

#include "library/collections/ListHead.h"

#include <vector>

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The redeal of the games that gather the tableau back onto the stock and deal
// it out again without shuffling (Cruel, Amazons): the rules class hands the
// gathering order to the table's gather, and deals the stock out again once
// the last gathered card is at rest there.
namespace TableauGathering {

// The lines from the last to the first, each line's piles from the last to the
// first, each pile's cards from the top down: the first line's first pile's
// bottom card comes last and lies on top of the stock, so the new deal hands
// the cards out in the reading order they lay in.
ListHead<Card *> order(const std::vector<LineOfCardPlaceholders *> &lines);

// Whether the card coming to rest completes a gathering: it was not moved by
// undo or redo, no card moves, and the stock holds every card of the deck that
// is not on a foundation.
bool complete(const Card *card, const LineOfCardPlaceholders *stock, const PlaceholdersArray *foundations,
              int deckSize);

} // namespace TableauGathering
