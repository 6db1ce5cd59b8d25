/*
 * Sets up a stock, a waste, two rows of six piles and the foundations, then deals one card to each
 * pile and leaves the rest in the stock.
 */
#include "controllers/BusyAcesController.h"

namespace {
constexpr int PILES_PER_ROW = 6;
constexpr int ROWS = 2;
} // namespace

BusyAcesController::BusyAcesController()
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void BusyAcesController::setupSubclass()
{
    addTurnoverPile(571, 433);
    addDiscardPile(652, 433);
    addTemporarySlotsLocal(193);
    addTemporarySlotsLocal(313);
    addFinalSlots(328, 73, 10, Line::HORIZONTAL);
}

void BusyAcesController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 409, y);
}

void BusyAcesController::addCardStart(int index, Card *card)
{
    // Division picks the row and the remainder the pile: card 8 goes to row 1, pile 2.
    if (index < PILES_PER_ROW * ROWS)
        addCardToTemporarySlot(card, index / PILES_PER_ROW, index % PILES_PER_ROW);
    else
        addCardToTurnoverPile(card);
}
