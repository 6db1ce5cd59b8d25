/*
 * Deals the pack over a grid of four rows with 13 single-card slots, takes the aces out to open
 * gaps, and moves a clicked card into the gap it fits. A redeal passes through several methods:
 * updateTurnoverPile gathers the cards outside the ordered prefixes, onCardStoppedMoving notices
 * when the last one has reached the stock, redealCards shuffles, and onAddTimerReadd places one
 * card per step. The first deal and the redeal share the row and slot counters. The score is the
 * sum of the ordered prefixes, and both the win test and the end of the gathering depend on it.
 */
#include "controllers/GapsController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/AcesAside.h"
#include "library/utils/Timer.h"

namespace {
constexpr int ROWS = 4;
constexpr int SLOTS = 13;
constexpr int LAST_SLOT = SLOTS - 1;
// Every card but the aces, each row running 2 to king.
constexpr int CARDS_IN_ROWS = 48;
} // namespace

GapsController::GapsController()
{
    maxRedeals = 2;
}

void GapsController::setupSubclass()
{
    addTurnoverPile(38, 58, true, false, QString());
    addDiscardPile(147, 58, Line::CANNOT_SELECT_CARDS, false);
    for (qreal y : {178, 278, 378, 478})
        addTemporarySlotLocal(5, y);
}

void GapsController::addTemporarySlotLocal(qreal x, qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_CARDS, 3, SLOTS, Line::FLIP_OVER_ALL_CARDS, x, y);
}

Card *GapsController::cardAt(int row, int slot) const
{
    return temporarySlots->getLine(row)->getPlaceholder(slot).tailItem();
}

void GapsController::addCardStart(int, Card *card)
{
    // The rows fill one after another from the left, so the fourteenth card opens row 1.
    addCardToTemporarySlot(card, currentGroupNumber, currentSlotNumber);
    if (++currentSlotNumber == SLOTS) {
        ++currentGroupNumber;
        currentSlotNumber = 0;
    }
}

void GapsController::anythingElseAfterCardsDealt()
{
    AcesAside::putOnWaste(temporarySlots, discardPile, [this](Card *card) { moveCardToFrontOfView(card); });
}

void GapsController::moveCardTo(Card *card, Line *row, int slot)
{
    clearUndoArray();
    card->placeholders->removeCardFromCurrentPosition(card);
    row->addCard(card, slot);
    moveCardToFrontOfView(card);
}

// A 2 goes to the first empty first slot from its own row on; any other card
// into the gap right after the next lower card of its suit.
bool GapsController::cardInTemporarySlotMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (!card)
        return false;
    const int ownRow = card->currentGroupPlaceholderNumber;
    if (card->number == 2) {
        for (int step = 0; step < ROWS; ++step) {
            // The search wraps round: from row 2 it tries rows 2, 3, 0 and 1. A 2 already in a
            // first slot finds that slot taken by itself and so hops to the next open one.
            const int row = (ownRow + step) % ROWS;
            if (!cardAt(row, 0)) {
                moveCardTo(card, temporarySlots->getLine(row), 0);
                break;
            }
        }
        return false;
    }
    for (int row = 0; row < ROWS; ++row) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const Card *lower = cardAt(row, slot);
            if (!lower || lower->suit != card->suit || lower->number != card->number - 1)
                continue;
            // A lower card in the last slot has nothing to its right, so the bound is tested
            // before cardAt is asked for the next slot.
            if (slot < LAST_SLOT && !cardAt(row, slot + 1))
                moveCardTo(card, temporarySlots->getLine(row), slot + 1);
            return false;
        }
    }
    return false;
}

int GapsController::orderedPrefix(const Line *row) const
{
    const Card *first = row->getPlaceholder(0).tailItem();
    if (!first || first->number != 2)
        return 0;
    int length = 1;
    while (length < SLOTS) {
        const Card *card = row->getPlaceholder(length).tailItem();
        // Slot 0 holds the 2, so slot n must hold rank n + 2, which puts the king in slot 11. Slot
        // 12 would need a 14, so a prefix is at most 12 long and four full rows give 48.
        if (!card || card->suit != first->suit || card->number != length + 2)
            break;
        ++length;
    }
    return length;
}

// The gathering: every card outside its row's ordered prefix goes to the stock.
void GapsController::updateTurnoverPile(const PointerEvent &event)
{
    auto *slot = qobject_cast<Placeholder *>(event.target);
    if (!slot || !slot->highlighted || numberOfRedeals == maxRedeals)
        return;
    clearUndoArray();
    addUndoCardTurnoverPile();
    for (Line *row : temporarySlots->array) {
        // Starting at the prefix length leaves the ordered cards in place; gaps further on yield
        // null and are skipped.
        for (int pile = orderedPrefix(row); pile < SLOTS; ++pile) {
            if (Card *card = row->getPlaceholder(pile).tailItem())
                addRemoveList.addTail(card);
        }
    }
    ++numberOfRedeals;
    slot->hideHighlight();
    slot->highlighted = false;
    // Set before the removals start, because onCardStoppedMoving reads it as the gathered cards
    // land.
    startedMovingCardsRedeal = true;
    runAddSteps(REMOVE);
}

void GapsController::onCardStoppedMoving(Card *card)
{
    // The gathering takes only cards outside the prefixes, so the score holds still meanwhile.
    // With a score of 10, the stock is complete at 48 - 10 = 38 cards.
    if (startedMovingCardsRedeal && turnoverPile->getPlaceholder(0).length() == CARDS_IN_ROWS - score) {
        startedMovingCardsRedeal = false;
        redealCards();
        return;
    }
    CardEngine::onCardStoppedMoving(card);
}

void GapsController::redealCards()
{
    Cards &stock = turnoverPile->getPlaceholder(0);
    stock.randomizeOrder();
    moveCardsToFrontOfView(stock);
    turnoverPile->truncatePlaceholder(0);
    // The first deal leaves the counters at row 4, slot 0, from where onAddTimerReadd would find
    // no row to fill.
    currentGroupNumber = 0;
    currentSlotNumber = 0;
    runAddSteps(READD);
}

// Each row keeps its ordered prefix and one gap after it; the redealt cards fill the slots after the gap.
void GapsController::onAddTimerReadd()
{
    Card *card = turnoverPile->getPlaceholder(0).tailItem();
    int targetRow = -1;
    int targetSlot = -1;
    for (int row = currentGroupNumber; card && row < ROWS && targetRow < 0; ++row) {
        // Starts afresh on each call. After a prefix in slots 0 to 2, the first card skips slot 3
        // and lands in slot 4; the next call begins at slot 5, meets no card and uses that slot
        // directly.
        bool metCard = false;
        for (int slot = row == currentGroupNumber ? currentSlotNumber : 0; slot < SLOTS; ++slot) {
            if (cardAt(row, slot)) {
                metCard = true;
                continue;
            }
            // An empty first slot is itself the row's gap. If the prefix reaches slot 11, the last
            // slot is the gap and the row takes no cards.
            if (slot == 0 || (slot == LAST_SLOT && metCard))
                continue;
            targetRow = row;
            targetSlot = metCard ? slot + 1 : slot;
            break;
        }
    }
    if (targetRow >= 0 && targetSlot < SLOTS) {
        turnoverPile->removeCardFromCurrentPosition(card);
        temporarySlots->getLine(targetRow)->addCard(card, targetSlot);
        moveCardToFrontOfView(card);
        currentGroupNumber = targetSlot == LAST_SLOT ? targetRow + 1 : targetRow;
        currentSlotNumber = targetSlot == LAST_SLOT ? 0 : targetSlot + 1;
    }
    if (!card || targetRow < 0 || turnoverPile->getPlaceholder(0).isEmpty()) {
        addTimer->stop();
        addMode = ADD;
        if (Card::NUMBER_OF_CARDS_MOVING() == 0)
            requestOutcomeTest();
        return;
    }
    // With animations off, the step calls for the next one itself; the branch above ends that
    // chain once the stock is empty.
    if (!showAnimations)
        onAddTimer();
}

void GapsController::checkScore()
{
    int counted = 0;
    for (const Line *row : temporarySlots->array)
        counted += orderedPrefix(row);
    score = counted;
    emit scoreChanged();
}

bool GapsController::checkIfWon()
{
    return score == CARDS_IN_ROWS;
}

// With no redeal left, lost when no gap can be filled: every first slot is
// taken and every other gap follows a gap or a king.
bool GapsController::checkIfLost()
{
    if (numberOfRedeals != maxRedeals)
        return false;
    for (int row = 0; row < ROWS; ++row) {
        if (!cardAt(row, 0))
            return false;
        for (int slot = 1; slot < SLOTS; ++slot) {
            const Card *before = cardAt(row, slot - 1);
            // Such a gap can be filled, because the card one rank higher in the same suit is still
            // somewhere in the rows: only the aces were taken out.
            if (!cardAt(row, slot) && before && before->number != 13)
                return false;
        }
    }
    return true;
}
