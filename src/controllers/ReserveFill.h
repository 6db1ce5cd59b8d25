#pragma once

#include <functional>

class Card;
class LineOfCardPlaceholders;

// A reserve pile that refills every empty pile of a line by itself, as in the
// Canfield games and Eagle Wing. Rules classes run it from checkIfWon, which
// the table asks after every move, so the fill's records join the undo step of
// the move that emptied a pile and one undo takes back both.
namespace ReserveFill {

// Goes through the piles of `targets` from the first; each empty one, while
// the reserve pile still holds cards, gets the reserve's top card, turned face
// up when it lies face down and brought to the front by bringToFront. The
// removal (with whatever it turns up beneath), the placing and the turn are
// recorded. Returns how many piles were filled.
int fillEmptyPiles(LineOfCardPlaceholders *reserve, int reservePile, LineOfCardPlaceholders *targets,
                   const std::function<void(Card *)> &bringToFront);

} // namespace ReserveFill
