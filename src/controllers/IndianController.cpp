/*
 * Sets up a two-pack table without redeals and offers every dealt card to rows first; what rows
 * refuses becomes the stock.
 */
#include "controllers/IndianController.h"

namespace {
// Over the ten columns of setupSubclass this makes three cards to a column.
constexpr int TABLEAU_CARDS = 30;
constexpr int FIRST_FACE_UP = 10;
} // namespace

IndianController::IndianController() : rows(TABLEAU_CARDS, FIRST_FACE_UP)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void IndianController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_SUIT_EXCEPT_SAME, Line::ANY_SUIT_EXCEPT_SAME, 10, 10,
               Line::FLIP_OVER_NO_CARDS, 84, 193, false, QString(), QString(), true, nullptr, true);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void IndianController::addCardStart(int index, Card *card)
{
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
