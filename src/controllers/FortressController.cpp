/*
 * Runs a ten-column game in which a BaseCardChoice exists only if the player picks the base card.
 * When it does, the foundations start closed, and while they are empty a click on a column card
 * goes to the choice instead of the engine. Undo records are passed to the same object, so it can
 * follow steps back and forth.
 */
#include "controllers/FortressController.h"

namespace {
constexpr int LAST_CARD = 51;
constexpr int COLUMN_OF_THE_LAST_CARD = 9;
} // namespace

FortressController::FortressController(bool canChooseFoundation) : canChooseFoundation(canChooseFoundation)
{
    // The choice has to exist before setupSubclass runs, as that method picks its layout by
    // testing the pointer.
    if (canChooseFoundation)
        baseCardChoice =
            std::make_unique<BaseCardChoice>(backgroundStage, QPointF(392, 380), finalSlots, numbersArray, undoArray);
}

void FortressController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, 10, Line::FLIP_OVER_ALL_CARDS,
               84, 193, canChooseFoundation, QString(), Line::INCREASING_AND_DECREASING_NUMBERS, true, nullptr, true);
    if (!baseCardChoice) {
        addFinalSlots(327, 73, 10, Line::HORIZONTAL);
        return;
    }
    // Clicked, never dragged, until the choice.
    baseCardChoice->changesMoveRule(columns, Line::CANNOT_MOVE_CARDS, Line::SAME_SUIT);
    addFinalSlots(327, 73, 10, Line::HORIZONTAL, QString(), QString(), Line::ALLOW_NO_CARDS_AT_POSITION, false,
                  QString(), -1, -1, true, false);
}

void FortressController::addCardStart(int index, Card *card)
{
    // Fifty-two cards on ten columns leave two over; this exception to the engine's deal puts the
    // very last one on the tenth column.
    if (index == LAST_CARD)
        addCardToColumn(card, COLUMN_OF_THE_LAST_CARD);
    else
        CardEngine::addCardStart(index, card);
}

bool FortressController::cardInColumnMouseUp()
{
    if (!baseCardChoice || !areFinalSlotsEmpty() || !selectedCards || selectedCards->isEmpty())
        return CardEngine::cardInColumnMouseUp();
    // Cleared before choose, which shares undoArray: clearing afterwards would throw away whatever
    // it records there.
    clearUndoArray();
    baseCardChoice->choose(selectedCards->headItem(), showAnimations);
    return false;
}

void FortressController::applySpecialUndo(UndoCard *record, bool isUndo)
{
    if (baseCardChoice)
        baseCardChoice->replay(record, isUndo);
}

bool FortressController::checkIfLost()
{
    if (baseCardChoice && !baseCardChoice->made())
        return false;
    return CardEngine::checkIfLost();
}

bool FortressController::areFinalSlotsEmpty() const
{
    for (const Line *foundation : finalSlots->array) {
        if (!foundation->getPlaceholder(0).isEmpty())
            return false;
    }
    return true;
}
