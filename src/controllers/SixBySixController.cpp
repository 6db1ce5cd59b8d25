/*
 * Lays out six columns and lets the deal object choose where each card goes, while the callbacks
 * given to it do the placing.
 */
#include "controllers/SixBySixController.h"

SixBySixController::SixBySixController()
{
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = FIRST_COLUMN;
}

void SixBySixController::setupSubclass()
{
    addTurnoverPile(247, 72);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 10, 6, Line::FLIP_OVER_ALL_CARDS,
               247, 193);
    addFinalSlots(409, 72, 10, Line::HORIZONTAL);
}

void SixBySixController::addCardStart(int index, Card *card)
{
    // The callbacks are matched by position: first for aces, then for column cards, last for what
    // is left over.
    m_deal.deal(index, card,
                {[this](Card *ace) { addCardToFinalSlot(ace); },
                 [this](Card *other, int column) { addCardToColumn(other, column); },
                 [this](Card *rest) { addCardToTurnoverPile(rest); }});
}
