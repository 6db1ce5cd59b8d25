#include "controllers/PerpetualMotionController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/CardPairs.h"
#include "library/utils/Timer.h"

namespace {
constexpr int PILES = 4;
} // namespace

PerpetualMotionController::PerpetualMotionController()
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void PerpetualMotionController::setupSubclass()
{
    addTurnoverPile(212, 112);
    addDiscardPile(687, 112, Line::CANNOT_SELECT_CARDS);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, PILES,
               Line::FLIP_OVER_ALL_CARDS, 328, 112);
}

void PerpetualMotionController::addCardStart(int index, Card *card)
{
    if (index < PILES)
        CardEngine::addCardStart(index, card);
    else
        addCardToTurnoverPile(card);
}

bool PerpetualMotionController::cardInColumnMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (!card || card->placeholders != columns || !CardPairs::onTop(card))
        return false;
    for (int pile = 0; pile < card->currentPlaceholderNumber; ++pile) {
        if (CardPairs::sameRank(columns->getPlaceholder(pile).tailItem(), card)) {
            clearUndoArray();
            columns->removeCardFromCurrentPosition(card);
            columns->addCard(card, pile);
            moveCardToFrontOfView(card);
            break;
        }
    }
    return false;
}

// Four of a kind leave within the step of the move or deal that made them.
bool PerpetualMotionController::checkIfWon()
{
    const Card *first = columns->getPlaceholder(0).tailItem();
    bool fourOfAKind = first != nullptr;
    for (int pile = 1; pile < PILES && fourOfAKind; ++pile) {
        const Card *top = columns->getPlaceholder(pile).tailItem();
        fourOfAKind = top && top->number == first->number;
    }
    if (fourOfAKind) {
        for (int pile = 0; pile < PILES; ++pile) {
            Card *card = columns->getPlaceholder(pile).tailItem();
            columns->removeCardFromCurrentPosition(card);
            discardPile->addCard(card);
            moveCardToFrontOfView(card);
        }
        playMoveSound(discardPile->getPlaceholder(0).tailItem());
    }
    return CardEngine::checkIfWon();
}

// Another gather is always possible.
bool PerpetualMotionController::checkIfLost()
{
    return false;
}

void PerpetualMotionController::tryToSelectPlaceholderTurnoverPile(Placeholder *slot)
{
    if (!slot || !allowInteraction() || !turnoverPile->getPlaceholder(0).isEmpty())
        return;
    slot->showHighlight();
    slot->highlighted = true;
}

// The gather: every tableau card, pile 3 first and each pile from its top
// card down, face down onto the stock; the deal follows once they all lie there.
void PerpetualMotionController::updateTurnoverPile(const PointerEvent &event)
{
    auto *slot = qobject_cast<Placeholder *>(event.target);
    if (!slot || !slot->highlighted || !allowInteraction() || !turnoverPile->getPlaceholder(0).isEmpty())
        return;
    onAnyPlaceholderMouseOut(event);
    clearUndoArray();
    addUndoCardTurnoverPile();
    ++numberOfRedeals;
    addRemoveList.removeAll();
    for (int pile = PILES - 1; pile >= 0; --pile) {
        for (auto node = columns->getPlaceholder(pile).tail(); node; node = node->previous())
            addRemoveList.addTail(node->item);
    }
    addMode = REMOVE;
    if (showAnimations) {
        addTimer->start();
        return;
    }
    ActionScope gather(*this);
    onAddTimer();
}

void PerpetualMotionController::onAddTimerRemove()
{
    if (Card *card = addRemoveList.removeHead()) {
        columns->removeCardFromCurrentPosition(card);
        moveCardToFrontOfView(card);
        turnoverPile->addCard(card, 0, true);
    }
    if (addRemoveList.isEmpty())
        addTimer->stop();
    else if (!showAnimations)
        onAddTimer();
}

// The deal after a gather starts when its last card has landed; cards that
// undo or redo bring onto the stock start none, so that undo takes back the
// deal and then the gather.
void PerpetualMotionController::onCardStoppedMoving(Card *card)
{
    CardEngine::onCardStoppedMoving(card);
    const bool gathered = addMode == REMOVE && addRemoveList.isEmpty() && card->placeholders == turnoverPile
                          && !card->movedWithUndo && Card::NUMBER_OF_CARDS_MOVING() == 0 && tableauIsEmpty();
    if (gathered && allowInteraction())
        addCardsFromTurnoverPileToEachColumn();
}

bool PerpetualMotionController::tableauIsEmpty() const
{
    for (int pile = 0; pile < PILES; ++pile) {
        if (!columns->getPlaceholder(pile).isEmpty())
            return false;
    }
    return true;
}
