/*
 * Sets up Whitehead's table and offers each dealt card to the triangle first.
 */
#include "controllers/WhiteheadController.h"

WhiteheadController::WhiteheadController(int numberOfCardsToDeal)
{
    this->numberOfCardsToDeal = numberOfCardsToDeal;
    maxRedeals = 0;
}

void WhiteheadController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addDiscardPile(287, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_COLOUR, Line::SAME_SUIT, 10, 7,
               Line::FLIP_OVER_ALL_CARDS, 206, 193);
    addFinalSlots(449, 73, 10, Line::HORIZONTAL);
}

void WhiteheadController::addCardStart(int, Card *card)
{
    // The call also places the card; with seven columns it accepts 7 + 6 + ... + 1 = 28 cards
    // before it refuses.
    if (!m_triangle.deal(card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
