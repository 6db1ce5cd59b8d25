/*
 * Lays out a stock, a waste, foundations and seven columns, and deals the opening triangle through
 * m_triangle.
 */
#include "controllers/ThumbAndPouchController.h"

ThumbAndPouchController::ThumbAndPouchController()
{
    maxRedeals = 0;
}

void ThumbAndPouchController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addDiscardPile(287, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_SUIT_EXCEPT_SAME, Line::ANY_SUIT_EXCEPT_SAME, 10, 7,
               Line::FLIP_OVER_NO_CARDS, 206, 193);
    addFinalSlots(449, 73, 10, Line::HORIZONTAL);
}

void ThumbAndPouchController::addCardStart(int, Card *card)
{
    // The index is not passed on, so cards must arrive in dealing order. A false result sends the
    // card to the stock.
    if (!m_triangle.deal(card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
