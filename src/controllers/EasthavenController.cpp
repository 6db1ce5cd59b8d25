/*
 * The number of packs fixes both the layout and the deal, which fills the columns row by row and
 * leaves the rest as stock.
 */
#include "controllers/EasthavenController.h"

namespace {
constexpr int ROWS = 3;
} // namespace

EasthavenController::EasthavenController(int numberOfPacks)
{
    this->numberOfPacks = numberOfPacks;
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = COLUMNS;
}

void EasthavenController::setupSubclass()
{
    const bool onePack = numberOfPacks == 1;
    addTurnoverPile(onePack ? 206 : 136, 73);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10,
               onePack ? 7 : 8, Line::FLIP_OVER_NO_CARDS, onePack ? 206 : 247, 193);
    addFinalSlots(onePack ? 449 : 247, 73, 10, Line::HORIZONTAL);
}

void EasthavenController::addCardStart(int index, Card *card)
{
    const int perRow = columns->numberOfPlaceholders;
    // With seven columns, indexes 0 to 13 lie face down, 14 to 20 face up, and 21 onwards go to
    // the stock; with eight, the limits are 16 and 24.
    if (index >= perRow * ROWS) {
        addCardToTurnoverPile(card);
        return;
    }
    addCardToColumn(card, index % perRow);
    // The last row lies face up.
    if (index >= perRow * (ROWS - 1))
        columns->turnoverCard(card, false);
}
