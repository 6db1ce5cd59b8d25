/*
 * Lays out the Seahaven Towers table and splits the deal between the columns and the cells. The
 * cells have to be added before the columns, because addColumns is handed the cells' line.
 */
#include "controllers/SeahavenTowersController.h"

namespace {
// The deal goes round the columns up to here; the last two cards fill cells 0 and 1.
constexpr int FIRST_CARD_FOR_THE_CELLS = 50;
} // namespace

void SeahavenTowersController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 8, Line::FLIP_OVER_ALL_CARDS, 118, 73, -1, -1);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, 10, Line::FLIP_OVER_ALL_CARDS,
               37, 193, false, QString(), QString(), true, temporarySlots->getLine(0), true);
    addFinalSlots(877, 73, 24, Line::VERTICAL);
}

void SeahavenTowersController::addCardStart(int index, Card *card)
{
    // Subtracting 50 turns the index into a cell number: index 50 goes to cell 0 and index 51 to
    // cell 1.
    if (index < FIRST_CARD_FOR_THE_CELLS)
        CardEngine::addCardStart(index, card);
    else
        addCardToTemporarySlot(card, 0, index - FIRST_CARD_FOR_THE_CELLS);
}
