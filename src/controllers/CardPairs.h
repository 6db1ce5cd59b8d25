#pragma once

#include <functional>
#include <vector>

class Card;
class LineOfCardPlaceholders;

// Cards that leave the table in pairs chosen by two clicks: the pairing tests
// and the search for a pair among the cards a player can choose (the moves are
// PairRemoval's).
namespace CardPairs {

bool addUpTo(const Card *a, const Card *b, int sum);
bool sameRank(const Card *a, const Card *b);
// Whether the card is the top card of the pile it lies in.
bool onTop(const Card *card);

// The top card of every pile of the lines, line by line, each line from its first pile.
std::vector<Card *> topCards(const std::vector<LineOfCardPlaceholders *> &lines);

// Whether two of the cards match: each card is tried with every card after it.
bool anyPair(const std::vector<Card *> &cards, const std::function<bool(const Card *, const Card *)> &match);

} // namespace CardPairs
