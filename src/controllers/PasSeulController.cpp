/*
 * Lays out six columns, a stock without redeals, a waste and the foundations, then splits the deal
 * between columns and stock.
 */
#include "controllers/PasSeulController.h"

namespace {
constexpr int NUMBER_OF_COLUMNS = 6;
}

PasSeulController::PasSeulController()
{
    maxRedeals = 0;
}

void PasSeulController::setupSubclass()
{
    addTurnoverPile(232, 73);
    addDiscardPile(313, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10,
               NUMBER_OF_COLUMNS, Line::FLIP_OVER_ALL_CARDS, 247, 193);
    addFinalSlots(526, 73, 10, Line::HORIZONTAL);
}

void PasSeulController::addCardStart(int index, Card *card)
{
    // The deal index doubles as the column number: card 5 lands on column 5, card 6 starts the
    // stock.
    if (index < NUMBER_OF_COLUMNS)
        addCardToColumn(card, index);
    else
        addCardToTurnoverPile(card);
}
