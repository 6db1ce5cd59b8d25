/*
 * Sets up the table, sends the first dealt card to the waste and the rest to the stock, and shares
 * the play with a planner helper. The planner gets each release before the engine does, and it is
 * called again at every win check to refill the waste from the stock.
 */
#include "controllers/LadyBettyController.h"

#include "cardLibrary/Card.h"

LadyBettyController::LadyBettyController()
{
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void LadyBettyController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, 6,
               Line::FLIP_OVER_NO_CARDS, 247, 192, false, QString(), Line::IGNORE_NUMBERS, false);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::SAME_SUIT);
}

// The first card goes to the waste; the next one ends the deal.
void LadyBettyController::addCardStart(int index, Card *card)
{
    if (index == 0)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

void LadyBettyController::cardReleased(const PointerEvent &event)
{
    ActionScope click(*this);
    // Only a card lying in the columns passes the test handed to the planner. The engine handles
    // the release only when the planner reports false, so one click never makes two moves.
    if (!m_planner.releaseSendsHome(event, selectedCards, previouslySelectedCards, finalSlots,
                                    [this](const Card *card) { return card->placeholders == columns; }))
        CardEngine::cardReleased(event);
}

bool LadyBettyController::checkIfWon()
{
    // The refill comes first, so the engine judges the win on the table as it stands afterwards.
    m_planner.refillWaste(turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}
