/*
 * Lays out a two-pack table and deals it by offering each card to the row helper, which fills the
 * columns, and sending those it declines to the stock.
 */
#include "controllers/LimitedController.h"

namespace {
// Three rows of twelve, so it has to change along with the column count in setupSubclass.
constexpr int TABLEAU_CARDS = 36;
} // namespace

LimitedController::LimitedController() : rows(TABLEAU_CARDS)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void LimitedController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 3, 12, Line::FLIP_OVER_ALL_CARDS,
               53, 193, false, QString(), QString(), true, nullptr, true);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void LimitedController::addCardStart(int index, Card *card)
{
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
