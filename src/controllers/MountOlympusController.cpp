/*
 * Plays a two-pack game in which foundations and columns build by twos. The shuffle is adjusted so
 * that the deal's first sixteen cards can start the foundations; the next nine go to the columns
 * and the remaining 79 to the stock. The win test also refills emptied columns, so it changes the
 * table and is not a mere query.
 */
#include "controllers/MountOlympusController.h"

#include "controllers/FoundationRows.h"
#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

namespace {
constexpr int FOUNDATIONS_PER_ROW = 8;
constexpr int DEALT_TO_FOUNDATIONS = 16;
constexpr int DEALT_TO_COLUMNS = 9;
// A, 3, ..., K in the first row; 2, 4, ..., Q in the second.
const QList<int> ROW_SIZES{7, 6};
} // namespace

MountOlympusController::MountOlympusController()
{
    numberOfPacks = 2;
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = COLUMNS;
}

void MountOlympusController::setupSubclass()
{
    addTurnoverPile(287, 193);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, DEALT_TO_COLUMNS,
               Line::FLIP_OVER_ALL_CARDS, 302, 313, false, QString(), QString(), true, nullptr, false, QString(),
               nullptr, true, QString(), 2);
    // Base 1 runs A, 3, 5, 7, 9, J, K, seven cards; base 2 runs 2 to Q in six, as ROW_SIZES
    // expects.
    for (const auto &[y, base] : {std::pair{73, 1}, std::pair{193, 2}})
        addFinalSlots(398, y, 10, Line::HORIZONTAL, QString(), QString(), base, false, QString(), -1, -1, false, true,
                      QString(), false, {}, 2);
}

void MountOlympusController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // Has to follow the base shuffle, which would otherwise scatter the two ranks again.
    StockRigging::stackTwoRanks(turnoverPile, 2, 1, FOUNDATIONS_PER_ROW);
}

void MountOlympusController::addCardStart(int index, Card *card)
{
    // The column deal counts from 0, so index 16 becomes column 0 and index 24 column 8.
    if (index < DEALT_TO_FOUNDATIONS)
        addCardToFinalSlot(card);
    else if (index < DEALT_TO_FOUNDATIONS + DEALT_TO_COLUMNS)
        CardEngine::addCardStart(index - DEALT_TO_FOUNDATIONS, card);
    else
        addCardToTurnoverPile(card);
}

bool MountOlympusController::checkIfWon()
{
    WasteOrStockFill::fillEmptyPiles({columns}, nullptr, turnoverPile,
                                     [this](Card *card) { moveCardToFrontOfView(card); });
    return FoundationRows::complete(finalSlots, FOUNDATIONS_PER_ROW, ROW_SIZES);
}
