/*
 * Builds Westcliff's table and deals it row by row, the first 30 cards to the columns and the
 * others to the stock.
 */
#include "controllers/WestcliffController.h"

namespace {
constexpr int NUMBER_OF_COLUMNS = 10;
constexpr int ROWS = 3;
} // namespace

WestcliffController::WestcliffController()
{
    maxRedeals = 0;
}

void WestcliffController::setupSubclass()
{
    addTurnoverPile(287, 73);
    addDiscardPile(368, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10,
               NUMBER_OF_COLUMNS, Line::FLIP_OVER_NO_CARDS, 206, 193);
    addFinalSlots(611, 73, 10, Line::HORIZONTAL);
}

void WestcliffController::addCardStart(int index, Card *card)
{
    if (index >= NUMBER_OF_COLUMNS * ROWS) {
        addCardToTurnoverPile(card);
        return;
    }
    // Card 23 goes to column 3 as its third card and, being at least 20, is turned up.
    addCardToColumn(card, index % NUMBER_OF_COLUMNS);
    // The last row lies face up.
    if (index >= NUMBER_OF_COLUMNS * (ROWS - 1))
        columns->turnoverCard(card, false);
}
