/*
 * Deals 40 cards of a double pack to the columns and the other 64 to the stock. The rule picked in
 * the constructor is passed twice, for building on the columns and for moving runs off them, so
 * the two stay the same.
 */
#include "controllers/FortyThievesController.h"

namespace {
constexpr int TABLEAU_CARDS = 40;
} // namespace

FortyThievesController::FortyThievesController(bool alternatingColours, bool needSpaceToMoveCards,
                                               int numberOfColumns)
    : buildMoveStackOption(alternatingColours ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT),
      needSpaceToMoveCards(needSpaceToMoveCards), numberOfColumns(numberOfColumns), rows(TABLEAU_CARDS)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void FortyThievesController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, buildMoveStackOption, buildMoveStackOption, 10, numberOfColumns,
               Line::FLIP_OVER_ALL_CARDS, numberOfColumns == 10 ? 84 : 166, 193, false, QString(), QString(), true,
               nullptr, needSpaceToMoveCards);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void FortyThievesController::addCardStart(int index, Card *card)
{
    // A false answer means the card was not placed on a column, and it then goes to the stock.
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
