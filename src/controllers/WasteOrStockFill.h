#pragma once

#include <functional>
#include <vector>

class Card;
class LineOfCardPlaceholders;

// Piles that the game refills by itself whenever one empties: each takes the
// waste's top card, or the stock's while the waste is empty. Rules classes run
// it from checkIfWon, which the table asks after every move, so the fill's
// records join the undo step of the move that emptied the pile and one undo
// takes back both.
namespace WasteOrStockFill {

// Goes through the lines in order and through each line's piles from the
// first; every empty pile receives one card while the waste or the stock
// holds one. A stock card is turned face up as it is placed. The removal, the
// placing and the turn are recorded; bringToFront puts each card above the
// others. Returns how many piles were filled.
int fillEmptyPiles(const std::vector<LineOfCardPlaceholders *> &targets, LineOfCardPlaceholders *waste,
                   LineOfCardPlaceholders *stock, const std::function<void(Card *)> &bringToFront);

} // namespace WasteOrStockFill
