#pragma once

#include <functional>

class Card;
class LineOfCardPlaceholders;

// A reserve of single cards drawn as one overlapping fan down the table, each
// card a little below the one before and drawn over it. Cards that move take
// the front, so rules classes restore the order whenever a reserve card stops
// moving and after an undo without animation.
namespace ReserveFan {

// The reserve's piles from the first down: each pile's card is brought to the front in turn.
void restoreOrder(const LineOfCardPlaceholders *reserve, const std::function<void(Card *)> &bringToFront);

} // namespace ReserveFan
