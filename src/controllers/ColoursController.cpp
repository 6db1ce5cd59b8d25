/*
 * Lays out the table and keeps the foundations' suit limits in step with play, undo and redo. The
 * four foundations start open to any suit, and doAnythingWithCardAfterAdd narrows them when a
 * first card lands. For undo and redo, the hook before the change notes in
 * updateFinalSlotsAfterUndo whether a foundation is about to be emptied or started, and the hook
 * after it uses up that note.
 */
#include "controllers/ColoursController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/UndoCard.h"

#include <utility>

namespace {
const QStringList RED_SUITS{LineOfCardPlaceholders::HEART, LineOfCardPlaceholders::DIAMOND};
const QStringList BLACK_SUITS{LineOfCardPlaceholders::CLUB, LineOfCardPlaceholders::SPADE};
constexpr int FOUNDATIONS = 4;
} // namespace

void ColoursController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, 6,
               Line::FLIP_OVER_NO_CARDS, 247, 192, false, QString(), Line::IGNORE_NUMBERS, false);
    addFinalSlotLocal(424, 2);
    addFinalSlotLocal(505, 3);
    addFinalSlotLocal(586, 4);
    addFinalSlotLocal(667, 5);
}

void ColoursController::addFinalSlotLocal(qreal x, int startRank)
{
    addFinalSlot(x, 72, Line::ANY_SUIT, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, Line::SAME_COLOUR,
                 startRank, QString(), true);
}

// Foundations 0 and 2 are one pair, 1 and 3 the other.
void ColoursController::limitPair(int pair, const QStringList &suits)
{
    finalSlots->getLine(pair)->updatePlaceholderSuits(suits);
    finalSlots->getLine(pair + 2)->updatePlaceholderSuits(suits);
}

// The first card that reaches a pair fixes its colour, and the other pair's too while that one is empty.
void ColoursController::doAnythingWithCardAfterAdd(Card *card)
{
    LadyBettyController::doAnythingWithCardAfterAdd(card);
    // Only a foundation's first card can set a colour; a longer pile had its limits set earlier.
    if (card->lineOfPlaceholders != finalSlots || card->placeholders->getPlaceholder(0).length() != 1)
        return;
    const int index = card->currentGroupPlaceholderNumber;
    // The partner is two places away: for index 3, (3 + 2) % 4 = 1. If it holds a card, the pair's
    // colour is already fixed.
    if (!finalSlots->getLine((index + 2) % FOUNDATIONS)->getPlaceholder(0).isEmpty())
        return;
    const bool red = card->colour == Line::RED;
    const int pair = index % 2;
    limitPair(pair, red ? RED_SUITS : BLACK_SUITS);
    const int otherPair = 1 - pair;
    if (finalSlots->getLine(otherPair)->getPlaceholder(0).isEmpty()
        && finalSlots->getLine(otherPair + 2)->getPlaceholder(0).isEmpty())
        limitPair(otherPair, red ? BLACK_SUITS : RED_SUITS);
}

// Looks at the piles while they still show the state before the change. An undo matters if the
// card is the sole one on its foundation, a redo if the target foundation is still empty.
void ColoursController::doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo)
{
    LadyBettyController::doAnythingBeforeUndoApplied(record, isUndo);
    Card *card = record->card;
    if (record->action != UndoCard::MOVE || !card)
        return;
    if (isUndo) {
        updateFinalSlotsAfterUndo =
            card->lineOfPlaceholders == finalSlots && card->placeholders->getPlaceholder(0).length() == 1;
    } else {
        const Line *target = record->redoPlaceholders;
        updateFinalSlotsAfterUndo = target && target->groupOfPlaceholders == finalSlots
                                    && target->getPlaceholder(record->redoPlaceholderNumber).isEmpty();
    }
}

void ColoursController::doAnythingAfterUndoApplied(UndoCard *record, bool isUndo)
{
    LadyBettyController::doAnythingAfterUndoApplied(record, isUndo);
    // The exchange clears the flag as it reads it, so one record's answer cannot leak into the
    // next.
    if (!std::exchange(updateFinalSlotsAfterUndo, false))
        return;
    if (!isUndo) {
        doAnythingWithCardAfterAdd(record->card);
        return;
    }
    for (const Line *foundation : finalSlots->array) {
        // While any foundation holds a card the colours stay decided, even for a pair that has
        // just become empty.
        if (!foundation->getPlaceholder(0).isEmpty())
            return;
    }
    for (Line *foundation : finalSlots->array)
        foundation->updatePlaceholderSuits(Line::ANY_SUIT);
}
