#include "controllers/StrategyController.h"

#include "cardLibrary/Card.h"

StrategyController::StrategyController()
{
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void StrategyController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
               10, 8, Line::FLIP_OVER_NO_CARDS, 166, 192, false, QString(), Line::IGNORE_NUMBERS, false);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::SAME_SUIT);
}

// The first card goes to the waste; the next one ends the deal.
void StrategyController::addCardStart(int index, Card *card)
{
    if (index == 0)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

void StrategyController::cardReleased(const PointerEvent &event)
{
    ActionScope click(*this);
    if (!m_planner.releaseSendsHome(event, selectedCards, previouslySelectedCards, finalSlots,
                                    [this](const Card *card) { return card->placeholders == columns; }))
        CardEngine::cardReleased(event);
}

// One automatic step per check, so each card comes to rest before the next moves.
bool StrategyController::checkIfWon()
{
    Line *waste = discardPile;
    Card *top = waste->getPlaceholder(0).tailItem();
    if (m_planner.refillWaste(turnoverPile, waste)) {
    } else if (!top) {
        columns->moveStackOption = Line::CANNOT_MOVE_CARDS;
    } else {
        // An undo can bring a card back to the waste: the columns are locked again until it is placed.
        columns->moveStackOption = Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED;
        if (top->number == 1) {
            for (Line *foundation : finalSlots->array) {
                if (!foundation->canCardBeAddedToAnyPlaceholder(Cards(top)))
                    continue;
                waste->removeCardFromCurrentPosition(top);
                foundation->addCard(top);
                moveCardToFrontOfView(top);
                break;
            }
        }
    }
    return CardEngine::checkIfWon();
}
