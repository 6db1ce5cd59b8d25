/*
 * Sets up two rows of foundations and deals their base cards from a stock arranged after the
 * shuffle. From then on, a click on the waste hands its selected card to ClickMoves, which looks
 * for a foundation.
 */
#include "controllers/ContradanceController.h"

#include "controllers/FoundationRows.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int FOUNDATIONS_PER_ROW = 8;
// Eight cards for each of the two rows: indexes 0 to 15 go to foundations, and 16 onwards to the
// stock.
constexpr int DEALT_TO_FOUNDATIONS = 16;
// 6 to Q in the first row; 5, 4, 3, 2, A, K in the second.
const QList<int> ROW_SIZES{7, 6};
} // namespace

ContradanceController::ContradanceController() : clickMoves(*this)
{
    numberOfPacks = 2;
    maxRedeals = 1;
}

void ContradanceController::setupSubclass()
{
    addTurnoverPile(206, 272);
    addDiscardPile(287, 272, Line::CANNOT_MOVE_CARDS);
    addFinalSlots(398, 212, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, QString(), 6, false, QString(), -1, -1,
                  false, true, QString(), false, {}, 1, ROW_SIZES.at(0));
    addFinalSlots(398, 332, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, QString(), 5, false, QString(), -1, -1,
                  true, true, Line::DECREASING_NUMBERS, false, {}, 1, ROW_SIZES.at(1));
}

void ContradanceController::randomizeCardOrder()
{
    // The shuffle must come first, or it would scatter the ranks that stackTwoRanks arranges.
    CardEngine::randomizeCardOrder();
    StockRigging::stackTwoRanks(turnoverPile, 5, 6, FOUNDATIONS_PER_ROW);
}

void ContradanceController::addCardStart(int index, Card *card)
{
    if (index < DEALT_TO_FOUNDATIONS)
        addCardToFinalSlot(card);
    else
        addCardToTurnoverPile(card);
}

bool ContradanceController::cardOnDiscardPileMouseUp()
{
    if (selectedCards && !selectedCards->isEmpty())
        clickMoves.toFoundation(finalSlots, selectedCards->headItem());
    return false;
}

bool ContradanceController::checkIfWon()
{
    // Full rows hold 8 × 7 + 8 × 6 = 104 cards, which is both packs.
    return FoundationRows::complete(finalSlots, FOUNDATIONS_PER_ROW, ROW_SIZES);
}
