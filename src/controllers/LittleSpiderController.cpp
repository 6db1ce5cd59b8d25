/*
 * Deals eight cards to two rows of piles and the rest to the stock, then keeps two rules up to
 * date while the game runs. One is whether piles may be built on, which depends only on the stock
 * being empty. The other is which suits each foundation takes, which is fixed by the first card of
 * a pair. Moves and redos set the suits step by step, while an undo that empties a foundation
 * works them out again from the cards left there.
 */
#include "controllers/LittleSpiderController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int PILES_PER_ROW = 4;
constexpr int UPPER_ROW = 0;
constexpr int LOWER_ROW = 1;

bool isRed(const QString &suit)
{
    return suit == LineOfCardPlaceholders::HEART || suit == LineOfCardPlaceholders::DIAMOND;
}

// The two suits of the colour that is not the suit's.
QStringList otherColour(const QString &suit)
{
    using Line = LineOfCardPlaceholders;
    return isRed(suit) ? QStringList{Line::CLUB, Line::SPADE} : QStringList{Line::HEART, Line::DIAMOND};
}
} // namespace

LittleSpiderController::LittleSpiderController()
{
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = TEMPORARY_SLOTS;
}

void LittleSpiderController::setupSubclass()
{
    addTurnoverPile(272, 268);
    // The order of these two calls gives the rows their indices: the first becomes row 0 and the
    // second row 1, which the deal and the lower-row rule rely on.
    addTemporarySlotsLocal(148);
    addTemporarySlotsLocal(388);
    // Foundations 0 and 1 go up from the ace, 2 and 3 down from the king. The suit rules find a
    // foundation's partner by these indices, so the order of the calls matters.
    addFinalSlotLocal(383, 1, Line::INCREASING_NUMBERS);
    addFinalSlotLocal(464, 1, Line::INCREASING_NUMBERS);
    addFinalSlotLocal(545, 13, Line::DECREASING_NUMBERS);
    addFinalSlotLocal(626, 13, Line::DECREASING_NUMBERS);
}

void LittleSpiderController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 383, y, -1,
                      -1, -1, -1, true, true, false, 15, true, true, Line::INCREASING_AND_DECREASING_NUMBERS);
}

void LittleSpiderController::addFinalSlotLocal(qreal x, int startRank, const QString &numberRule)
{
    // Cards never leave a foundation; its top card is only a target for a pending card.
    addFinalSlot(x, 268, Line::ANY_SUIT, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, QString(), startRank,
                 numberRule);
}

void LittleSpiderController::addCardStart(int index, Card *card)
{
    // The first eight cards fill the upper row and then the lower one: index 5 gives row 5 / 4 = 1
    // and pile 5 % 4 = 1, the second pile of the lower row.
    if (index < 2 * PILES_PER_ROW)
        addCardToTemporarySlot(card, index / PILES_PER_ROW, index % PILES_PER_ROW);
    else
        addCardToTurnoverPile(card);
}

void LittleSpiderController::onAddTimerReadd()
{
    CardEngine::onAddTimerReadd();
    updateBuilding();
}

void LittleSpiderController::updateBuilding()
{
    // Worked out from the stock each time instead of being remembered, so the same call serves the
    // deal, an undo that brings stock cards back and a redo.
    const QString rule = turnoverPile->getPlaceholder(0).isEmpty() ? Line::ANY_COLOUR : Line::CANNOT_BUILD_CARDS;
    for (Line *row : temporarySlots->array)
        row->buildStackOption = rule;
}

bool LittleSpiderController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    // Refuses a lower-row card while the stock lasts if the foundation already has a card and its
    // index differs from the card's pile number. From lower pile 2 a card may go to foundation 2,
    // but to foundation 1 only if that is empty. Upper-row cards pass straight to the engine's own
    // check.
    if (!turnoverPile->getPlaceholder(0).isEmpty() && card->placeholders == temporarySlots->getLine(LOWER_ROW)
        && line->groupOfPlaceholders == finalSlots && !line->getPlaceholder(0).isEmpty()
        && card->currentPlaceholderNumber != line->currentGroupPlaceholderNumber)
        return false;
    return CardEngine::doAnythingWithCardBeforeRemove(card, cards, line, pile);
}

void LittleSpiderController::doAnythingWithCardAfterAdd(Card *card)
{
    // The card has already been added here, so a length of one means it has just opened the
    // foundation.
    if (isAloneOnFoundation(card))
        fixSuits(card);
}

bool LittleSpiderController::isAloneOnFoundation(const Card *card) const
{
    return card->lineOfPlaceholders == finalSlots && card->placeholders->getPlaceholder(0).length() == 1;
}

// A heart opening foundation 0 leaves 0 with hearts, gives 1 the opposite suit, and lets 2 and 3
// take clubs or spades until one of them is opened.
void LittleSpiderController::fixSuits(Card *card)
{
    const int index = card->currentGroupPlaceholderNumber;
    const int pairStart = index < 2 ? 0 : 2;
    // Mirrors the index within its pair: 0 and 1 swap, and so do 2 and 3. For index 3 this is 2 +
    // 1 - (3 - 2) = 2.
    Line *partner = foundation(pairStart + 1 - (index - pairStart));
    // A partner that holds a card has already settled the suits of this foundation.
    if (!partner->getPlaceholder(0).isEmpty())
        return;
    card->placeholders->updatePlaceholderSuits({card->suit});
    partner->updatePlaceholderSuits({getOppositeSuit(card->suit)});
    const int otherPair = 2 - pairStart;
    // If the other pair has been opened, its suits are fixed already and must not be widened to
    // both again.
    if (foundation(otherPair)->getPlaceholder(0).isEmpty() && foundation(otherPair + 1)->getPlaceholder(0).isEmpty()) {
        foundation(otherPair)->updatePlaceholderSuits(otherColour(card->suit));
        foundation(otherPair + 1)->updatePlaceholderSuits(otherColour(card->suit));
    }
}

void LittleSpiderController::recountSuits()
{
    bool allEmpty = true;
    for (const Line *line : finalSlots->array)
        allEmpty = allEmpty && line->getPlaceholder(0).isEmpty();
    if (allEmpty) {
        // As dealt: any suit, and no suit marks.
        for (Line *line : finalSlots->array) {
            line->updatePlaceholderSuits({});
            line->restrictedSuits = Line::ANY_SUIT;
        }
        return;
    }
    for (const int pairStart : {0, 2}) {
        Line *first = foundation(pairStart);
        Line *second = foundation(pairStart + 1);
        Card *firstTop = first->getPlaceholder(0).tailItem();
        Card *secondTop = second->getPlaceholder(0).tailItem();
        // With a card on both foundations, their suits stand as they were set.
        if (firstTop && secondTop)
            continue;
        if (firstTop || secondTop) {
            Card *top = firstTop ? firstTop : secondTop;
            (firstTop ? second : first)->updatePlaceholderSuits({getOppositeSuit(top->suit)});
            continue;
        }
        const int otherPair = 2 - pairStart;
        Card *other = foundation(otherPair)->getPlaceholder(0).tailItem();
        // This pair is empty but not all four foundations are, so one of the other two holds a
        // card and the pointer used below is not null.
        if (!other)
            other = foundation(otherPair + 1)->getPlaceholder(0).tailItem();
        first->updatePlaceholderSuits(otherColour(other->suit));
        second->updatePlaceholderSuits(otherColour(other->suit));
    }
}

void LittleSpiderController::doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo)
{
    // Has to be checked before the undo, while the card still lies on the foundation; afterwards
    // there is no telling that it was the only one.
    updateFinalSlotsAfterUndo = isUndo && record->action == UndoCard::MOVE && record->card
                                && isAloneOnFoundation(record->card);
}

void LittleSpiderController::doAnythingAfterUndoApplied(UndoCard *record, bool isUndo)
{
    // Reading the flag also clears it, so one undo leads to one recount. A redo has no need of it,
    // since the card is back on the foundation and its suits can be fixed as in play.
    if (std::exchange(updateFinalSlotsAfterUndo, false))
        recountSuits();
    else if (!isUndo && record->action == UndoCard::MOVE && record->card && isAloneOnFoundation(record->card))
        fixSuits(record->card);
    // A stock deal undone or redone: the piles build once the stock is spent.
    updateBuilding();
}
