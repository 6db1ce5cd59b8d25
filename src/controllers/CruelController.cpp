#include "controllers/CruelController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"
#include "controllers/TableauGathering.h"

namespace {
constexpr int PILES_PER_ROW = 6;
constexpr int CARDS_PER_PILE = 4;
} // namespace

void CruelController::setupSubclass()
{
    addTurnoverPile(247, 73, true, false);
    addTemporarySlotsLocal(247, 193);
    addTemporarySlotsLocal(247, 313);
    addFinalSlots(409, 73, 10, Line::HORIZONTAL);
}

void CruelController::addTemporarySlotsLocal(qreal x, qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, x, y);
}

void CruelController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    StockRigging::acesFirst(turnoverPile, static_cast<int>(suits.size()));
}

void CruelController::addCardStart(int index, Card *card)
{
    if (index < suits.size()) {
        addCardToFinalSlot(card);
        return;
    }
    addCardToTemporarySlot(card, row, column);
    advanceWhenFull(row, column);
}

// Cards played back from the foundations can leave more than twelve fours on
// the piles: the last pile takes the rest, so that no card stays on the stock
// and a redeal right after another still changes nothing.
void CruelController::advanceWhenFull(int &line, int &pile) const
{
    const bool lastPile = line == temporarySlots->numberOfLines() - 1 && pile == PILES_PER_ROW - 1;
    if (lastPile || temporarySlots->getLine(line)->getPlaceholder(pile).length() < CARDS_PER_PILE)
        return;
    if (++pile == PILES_PER_ROW) {
        pile = 0;
        ++line;
    }
}

void CruelController::updateTurnoverPile(const PointerEvent &event)
{
    gatherIntoStock(event, TableauGathering::order(temporarySlots->array));
}

void CruelController::onCardStoppedMoving(Card *card)
{
    const int deck = static_cast<int>(allCardsRandom->size());
    if (addMode == REMOVE && TableauGathering::complete(card, turnoverPile, finalSlots, deck)) {
        addCardsFromTurnoverPileToEachColumn(false);
        return;
    }
    if (addRunInProgress())
        return; // no automatic move takes a card out of a gathering or a deal
    if (redealLanding) {
        if (Card::NUMBER_OF_CARDS_MOVING() > 0)
            return;
        redealLanding = false;
        // An undo that took the redeal back while its cards flew leaves nothing to test.
        if (!card->movedWithUndo) {
            endRedeal();
            return;
        }
    }
    CardEngine::onCardStoppedMoving(card);
}

void CruelController::endRedeal()
{
    ActionScope redeal(*this);
    if (moveCardsToFinalSlotsAutomatically)
        addAnyCardsPossibleToFinalSlots();
    // Cards the pass sent on are tested when they land.
    if (Card::NUMBER_OF_CARDS_MOVING() == 0)
        requestOutcomeTest();
}

// The new deal hands the whole stock out in fours from the first pile of the upper row.
void CruelController::onAddTimerReadd()
{
    if (Card *card = turnoverPile->getPlaceholder(0).tailItem()) {
        turnoverPile->removeCardFromCurrentPosition(card);
        moveCardToFrontOfView(card);
        temporarySlots->getLine(currentRowNumber)->addCard(card, currentColumnNumber);
        advanceWhenFull(currentRowNumber, currentColumnNumber);
    }
    const bool over = turnoverPile->getPlaceholder(0).isEmpty();
    continueOrEndAddRun(over);
    if (!over)
        return;
    // With animations or without, the whole new deal is what the automatic moves and the outcome test see.
    if (Card::NUMBER_OF_CARDS_MOVING() > 0)
        redealLanding = true;
    else
        endRedeal();
}

// Only the dealt table and the table a redeal leaves can be lost: between
// redeals the player can always deal again.
bool CruelController::checkIfLost()
{
    const bool dealt = undoNumber < 0;
    const bool redealt = !dealt && undoNumber < undoArray.length() && !undoArray.at(undoNumber).empty()
                         && undoArray.at(undoNumber).front()->action == UndoCard::REDUCE_NUMBER_OF_REDEALS;
    return (dealt || redealt) && CardEngine::checkIfLost();
}
