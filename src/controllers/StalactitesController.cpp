#include "controllers/StalactitesController.h"

#include "cardLibrary/Card.h"

#include <utility>

namespace {
constexpr int FOUNDATION_CARDS = 4;
} // namespace

void StalactitesController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 8,
               Line::FLIP_OVER_ALL_CARDS, 166, 193);
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 2, Line::FLIP_OVER_NO_CARDS, 166, 73);
    // Any rank goes on a foundation's card until the first move fixes the step.
    addFinalSlots(490, 73, 10, Line::HORIZONTAL, QString(), Line::ANY_COLOUR, 1, true, QString(), -1, -1, true, true,
                  Line::IGNORE_NUMBERS);
}

void StalactitesController::addCardStart(int index, Card *card)
{
    if (index < FOUNDATION_CARDS) {
        addCardToFinalSlot(card, index);
        finalSlots->getLine(index)->updatePlaceholderCardNumbers(card->number);
    } else {
        CardEngine::addCardStart(index, card);
    }
}

bool StalactitesController::checkIfFinalSlotsContainFourCard() const
{
    for (const Line *foundation : finalSlots->array) {
        if (foundation->getPlaceholder(0).length() > 1)
            return false;
    }
    return true;
}

// Also asked by the loss test, so it only notes the step a move would fix;
// the move's own undo step fixes it (clearUndoArray), which the question never opens.
bool StalactitesController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int pile)
{
    pendingStep = 0;
    if (line->groupOfPlaceholders != finalSlots || !checkIfFinalSlotsContainFourCard())
        return true;
    const auto &cards = line->getPlaceholder(pile);
    if (cards.isEmpty())
        return true;
    const int base = cards.headItem()->number;
    int rank = card->number;
    if (base > 11 && rank < 3)
        rank += 13;
    const int step = rank - base;
    if (step != 1 && step != 2)
        return false;
    pendingStep = step;
    return true;
}

void StalactitesController::clearUndoArray(bool countMove)
{
    CardEngine::clearUndoArray(countMove);
    if (const int step = std::exchange(pendingStep, 0)) {
        fixStep(step);
        addSpecialUndoCard();
    }
}

void StalactitesController::fixStep(int step)
{
    for (Line *foundation : finalSlots->array) {
        foundation->buildMoveStackNumbersOption = Line::INCREASING_NUMBERS;
        foundation->stackDifferenceNumber = step;
    }
}

bool StalactitesController::checkIfLost()
{
    const bool lost = CardEngine::checkIfLost();
    pendingStep = 0; // the loss test's questions fix nothing
    return lost;
}

// The foundations keep their step, so redo fixes the same one again.
void StalactitesController::applySpecialUndo(UndoCard *, bool isUndo)
{
    if (isUndo) {
        for (Line *foundation : finalSlots->array)
            foundation->buildMoveStackNumbersOption = Line::IGNORE_NUMBERS;
    } else {
        fixStep(finalSlots->getLine(0)->stackDifferenceNumber);
    }
}
