/*
 * Plays a 28-card game in which the columns only feed the foundations. Clicks and the engine's own
 * moves from a column to a foundation are both held to mayGoTo, while aces are lifted by
 * checkIfWon. A stock click starts a run that deals column by column, and onAddTimerReadd passes
 * over columns that need no more cards. For a redeal, updateTurnoverPile gathers the columns back,
 * and onCardStoppedMoving deals the next row once the gathering is complete.
 */
#include "controllers/AmazonsController.h"

#include "cardLibrary/Card.h"
#include "controllers/TableauGathering.h"

namespace {
constexpr int COLUMNS_COUNT = 4;
constexpr int QUEEN = 12;
} // namespace

AmazonsController::AmazonsController()
    : clickMoves(*this)
{
    // The seven ranks in building order; foundationComplete takes this length as that of a full
    // foundation.
    numbersArray = {1, 7, 8, 9, 10, 11, 12};
    whereToAddCardsFromTurnoverPile = COLUMNS;
    turnoverCardsWhenRemoving = true;
}

void AmazonsController::setupSubclass()
{
    addTurnoverPile(313, 72);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, COLUMNS_COUNT,
               Line::FLIP_OVER_ALL_CARDS, 424, 192, false, Line::DOWN, Line::IGNORE_NUMBERS, false);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::SAME_SUIT, 1, true, QString(), -1,
                  -1, false, true, Line::ACE_SEVEN_INCREASING_NUMBERS);
}

void AmazonsController::addCardStart(int index, Card *card)
{
    if (index < COLUMNS_COUNT)
        addCardToColumn(card, index);
    else
        addCardToTurnoverPile(card);
}

bool AmazonsController::foundationComplete(int index) const
{
    return finalSlots->getLine(index)->getPlaceholder(0).length() == numbersArray.size();
}

bool AmazonsController::cardInColumnMouseUp()
{
    if (!selectedCards || selectedCards->isEmpty())
        return false;
    Card *card = selectedCards->headItem();
    clickMoves.toFoundation(finalSlots, card, [this, card](int foundation) { return mayGoTo(card, foundation); });
    return false;
}

bool AmazonsController::mayGoTo(const Card *card, int foundation) const
{
    // Columns and foundations share their numbering, so a 9 in column 2 may go only to foundation
    // 2.
    return card->number == QUEEN || foundation == card->currentPlaceholderNumber;
}

bool AmazonsController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int)
{
    // Only a move from a column to a foundation is put to the rule; any other passes.
    return card->placeholders != columns || line->groupOfPlaceholders != finalSlots
           || mayGoTo(card, line->currentGroupPlaceholderNumber);
}

bool AmazonsController::checkIfWon()
{
    for (int column = 0; column < columns->numberOfPlaceholders; ++column) {
        // Each column is looked at once per call, so an ace uncovered by this move waits for the
        // next check.
        Card *top = columns->getPlaceholder(column).tailItem();
        if (!top || top->number != 1)
            continue;
        for (Line *foundation : finalSlots->array) {
            // The ace opens the first empty foundation, which need not be the one above its
            // column.
            if (foundation->getPlaceholder(0).isEmpty()) {
                columns->removeCardFromCurrentPosition(top);
                foundation->addCard(top);
                moveCardToFrontOfView(top);
                break;
            }
        }
    }
    return CardEngine::checkIfWon();
}

// A row skips each column whose foundation is complete.
void AmazonsController::onAddTimerReadd()
{
    // With foundations 1 and 2 complete, a run due at column 1 goes on at column 3.
    while (currentColumnNumber < columns->numberOfPlaceholders && foundationComplete(currentColumnNumber))
        ++currentColumnNumber;
    if (currentColumnNumber >= columns->numberOfPlaceholders || turnoverPile->getPlaceholder(0).isEmpty())
        continueOrEndAddRun(true);
    else
        CardEngine::onAddTimerReadd();
}

void AmazonsController::updateTurnoverPile(const PointerEvent &event)
{
    gatherIntoStock(event, TableauGathering::order({columns}));
}

void AmazonsController::cardsOnTurnoverPileMouseUp()
{
    // A click during a running deal is dropped, so that two runs cannot overlap.
    if (!addRunInProgress())
        CardEngine::cardsOnTurnoverPileMouseUp();
}

void AmazonsController::onCardStoppedMoving(Card *card)
{
    const int deck = static_cast<int>(allCardsRandom->size());
    // During a gathering, the card that completes it sets off the new row; while any run is still
    // going the engine's handler is held back.
    if (addMode == REMOVE && TableauGathering::complete(card, turnoverPile, finalSlots, deck))
        addCardsFromTurnoverPileToEachColumn(false);
    else if (!addRunInProgress())
        CardEngine::onCardStoppedMoving(card);
}

void AmazonsController::undoStep(bool countMove)
{
    // An undoNumber outside the array means there is no step to edit; the engine's undoStep is
    // called all the same.
    if (undoNumber >= 0 && undoNumber < undoArray.length()) {
        UndoStep &step = undoArray.at(undoNumber);
        auto isTurnover = [](const std::shared_ptr<UndoCard> &record) { return record->action == UndoCard::TURNOVER; };
        for (auto later = step.size(); later-- > 0;) {
            if (!isTurnover(step[later]))
                continue;
            for (auto earlier = later; earlier-- > 0;) {
                if (isTurnover(step[earlier]) && step[earlier]->card == step[later]->card) {
                    step.erase(step.begin() + static_cast<std::ptrdiff_t>(later));
                    step.erase(step.begin() + static_cast<std::ptrdiff_t>(earlier));
                    later = earlier;
                    break;
                }
            }
        }
    }
    CardEngine::undoStep(countMove);
}
