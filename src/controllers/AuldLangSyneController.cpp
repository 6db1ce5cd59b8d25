/*
 * Runs a four-column game in two forms, chosen by dealAcesToFinalSlots. The flag is read twice and
 * the two uses must agree: randomizeCardOrder brings the aces to the start of the deal, and
 * addCardStart sends that many first cards to the foundations.
 */
#include "controllers/AuldLangSyneController.h"

#include "controllers/StockRigging.h"

namespace {
constexpr int COLUMNS_COUNT = 4;
} // namespace

AuldLangSyneController::AuldLangSyneController(bool dealAcesToFinalSlots)
    : dealAcesToFinalSlots(dealAcesToFinalSlots),
      clickMoves(*this)
{
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = COLUMNS;
}

void AuldLangSyneController::setupSubclass()
{
    addTurnoverPile(313, 72);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, COLUMNS_COUNT,
               Line::FLIP_OVER_ALL_CARDS, 424, 192, false, Line::DOWN, Line::IGNORE_NUMBERS, false);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::ANY_COLOUR, 1, true);
}

void AuldLangSyneController::randomizeCardOrder()
{
    // The aces are brought forward after the shuffle, which would otherwise scatter them again.
    CardEngine::randomizeCardOrder();
    if (dealAcesToFinalSlots)
        StockRigging::acesFirst(turnoverPile, static_cast<int>(suits.size()));
}

void AuldLangSyneController::addCardStart(int index, Card *card)
{
    // With the aces first, indexes 0 to 3 go to the foundations and 4 to 7 to the columns;
    // otherwise 0 to 3 go to the columns.
    const int aces = dealAcesToFinalSlots ? static_cast<int>(suits.size()) : 0;
    if (index < aces)
        addCardToFinalSlot(card);
    else if (index < aces + COLUMNS_COUNT)
        CardEngine::addCardStart(index, card);
    else
        addCardToTurnoverPile(card);
}

bool AuldLangSyneController::cardInColumnMouseUp()
{
    if (selectedCards && !selectedCards->isEmpty())
        clickMoves.toFoundation(finalSlots, selectedCards->headItem());
    return false;
}
