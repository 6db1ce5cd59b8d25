#pragma once

#include <functional>
#include <vector>

class Card;
class LineOfCardPlaceholders;

// Rigs the deck of a table whose deal needs chosen cards first. Called from a
// rules class's randomizeCardOrder after the table's own has made every card on
// the stock: the chosen cards are lifted out of the stock, alone and without
// undo records, and put back on top, so that they are dealt first. The deck
// order allCardsRandom is left as it was, so a restart rigs the same cards.
namespace StockRigging {

// Walks the stock from its top card down and takes out each card that wanted
// accepts, until count cards are held (every such card when count is -1).
// The cards come back in the order met.
std::vector<Card *> takeOut(LineOfCardPlaceholders *stock, const std::function<bool(const Card *)> &wanted,
                            int count = -1);

// Puts the cards back on top of the stock in list order: the last one lies on
// top and is dealt first.
void putOnTop(LineOfCardPlaceholders *stock, const std::vector<Card *> &cards);

// Takes out the first `each` cards met of rank `under` and of rank `over`, then
// puts those of `under` on top in the order met and those of `over` over them,
// so that the cards of `over` are dealt first and those of `under` next.
void stackTwoRanks(LineOfCardPlaceholders *stock, int under, int over, int each);

// Takes out the first `count` aces met and puts them back on top in the order
// met, the last met on top, so that they are dealt first.
void acesFirst(LineOfCardPlaceholders *stock, int count);

} // namespace StockRigging
