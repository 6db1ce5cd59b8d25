/*
 * Lays out the table and lets m_deal choose, card by card, between foundation, column and stock.
 */
#include "controllers/ThirtySixController.h"

ThirtySixController::ThirtySixController()
{
    maxRedeals = 0;
}

void ThirtySixController::setupSubclass()
{
    addTurnoverPile(232, 72);
    addDiscardPile(313, 72);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::ANY_COLOUR, 10, 6, Line::FLIP_OVER_ALL_CARDS,
               247, 193);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL);
}

void ThirtySixController::addCardStart(int index, Card *card)
{
    // m_deal reaches the piles through these callbacks. The column it passes must lie between 0
    // and 5, since setupSubclass makes six columns.
    m_deal.deal(index, card,
                {[this](Card *ace) { addCardToFinalSlot(ace); },
                 [this](Card *other, int column) { addCardToColumn(other, column); },
                 [this](Card *rest) { addCardToTurnoverPile(rest); }});
}
