#pragma once

#include "library/collections/ListHead.h"

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// Gathering the cards left on a table's piles back onto the stock for a redeal:
// the list the engine's "remove" steps work through, and the test that tells,
// as the gathered cards come to rest, that the stock holds them all.
namespace Gathering {

// Every card of the lines in the order the "remove" steps must take them:
// line by line and pile by pile from the first, each pile from its top card
// down, so that each card is its pile's top card when its turn comes.
ListHead<Card *> pileByPileFromTheTop(const PlaceholdersArray *lines);

// Whether the stock holds every card of the deck that is not on a foundation.
bool isComplete(const LineOfCardPlaceholders *stock, const PlaceholdersArray *foundations, int deckSize);

} // namespace Gathering
