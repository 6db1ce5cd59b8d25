/*
 * Forty cards go to the columns through the shared row dealer and the rest to the stock; play
 * itself is left to the engine.
 */
#include "controllers/RankAndFileController.h"

namespace {
constexpr int NUMBER_OF_COLUMNS = 10;
constexpr int TABLEAU_CARDS = 4 * NUMBER_OF_COLUMNS;
} // namespace

// The second argument is the first face-up position: 40 - 10 * 1 = 30 for one open row, 20 for
// two.
RankAndFileController::RankAndFileController(int dealOnlyTopRowTurnedUp)
    : rows(TABLEAU_CARDS, TABLEAU_CARDS - NUMBER_OF_COLUMNS * dealOnlyTopRowTurnedUp)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void RankAndFileController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, NUMBER_OF_COLUMNS,
               Line::FLIP_OVER_NO_CARDS, 84, 193);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void RankAndFileController::addCardStart(int index, Card *card)
{
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
