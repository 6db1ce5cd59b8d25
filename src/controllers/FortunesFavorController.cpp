/*
 * Deals the aces, then twelve single cards in two rows, and leaves 36 cards for the stock. An
 * empty pile refuses the player's cards, so gaps are closed by the refill; this hangs on the win
 * test, which therefore also changes the table.
 */
#include "controllers/FortunesFavorController.h"

#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

namespace {
constexpr int ACES = 4;
constexpr int PILES_PER_ROW = 6;
constexpr int ROWS = 2;
} // namespace

FortunesFavorController::FortunesFavorController()
{
    maxRedeals = 0;
}

void FortunesFavorController::setupSubclass()
{
    addTurnoverPile(232, 73);
    addDiscardPile(313, 73);
    addTemporarySlotsLocal(193);
    addTemporarySlotsLocal(313);
    addFinalSlots(424, 73, 10, Line::HORIZONTAL);
}

void FortunesFavorController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 247, y);
}

void FortunesFavorController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // Done after the shuffle, since addCardStart takes the first four cards to be the aces.
    StockRigging::acesFirst(turnoverPile, int(suits.size()));
}

void FortunesFavorController::addCardStart(int index, Card *card)
{
    // Index 11 is the eighth card after the aces: 7 / 6 gives row 1 and 7 % 6 gives pile 1.
    if (index < ACES)
        addCardToFinalSlot(card);
    else if (index < ACES + PILES_PER_ROW * ROWS)
        addCardToTemporarySlot(card, (index - ACES) / PILES_PER_ROW, (index - ACES) % PILES_PER_ROW);
    else
        addCardToTurnoverPile(card);
}

bool FortunesFavorController::checkIfWon()
{
    WasteOrStockFill::fillEmptyPiles(temporarySlots->array, discardPile, turnoverPile,
                                     [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
