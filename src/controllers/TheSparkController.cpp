/*
 * Deals the stock three cards at a time onto two waste piles in turn: the engine's discard pile
 * and a columns line with a single pile. Each deal first switches to the other pile, then
 * onAddTimerReadd moves one card per call until three have gone or the stock is empty. The turn is
 * kept in currentSlot, and the special undo record added by each deal lets undo and redo switch it
 * as well.
 */
#include "controllers/TheSparkController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int CARDS_PER_DEAL = 3;
constexpr int PILES_PER_ROW = 6;
constexpr int FIRST_WASTE_CARD = 12;
constexpr int SECOND_WASTE_CARD = 15;
constexpr int LAST_DEALT_CARD = 17;
const QList<int> DESCENDING{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
} // namespace

TheSparkController::TheSparkController()
{
    numberOfPacks = 2;
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = COLUMNS;
    numbersArray = DESCENDING;
}

void TheSparkController::setupSubclass()
{
    addTurnoverPile(571, 492);
    addDiscardPile(652, 433);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 24, 1,
               Line::FLIP_OVER_ALL_CARDS, 652, 554, false, Line::STACK, QString(), true, nullptr, false,
               QStringLiteral("CardPlaceholderDiscardPileDisplay"), nullptr, true, QString(), 1, -1,
               CARD_OVERLAP_HORIZONTAL);
    addTemporarySlotsLocal(193);
    addTemporarySlotsLocal(313);
    addFinalSlots(328, 73, 10, Line::HORIZONTAL, QString(), QString(), 13, false, QString(), -1, -1, false, true,
                  Line::DECREASING_NUMBERS);
    // Foundations from the king rotate the ranks; the automatic moves want them falling.
    numbersArray = DESCENDING;
}

void TheSparkController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 409, y, -1,
                      -1, -1, -1, true, false, false, CARD_OVERLAP_HORIZONTAL, true, true, Line::INCREASING_NUMBERS);
}

void TheSparkController::addCardStart(int index, Card *card)
{
    if (index < FIRST_WASTE_CARD) {
        // Index 7 goes to row 7 / 6 = 1, pile 7 % 6 = 1.
        addCardToTemporarySlot(card, index / PILES_PER_ROW, index % PILES_PER_ROW);
        return;
    }
    if (index > LAST_DEALT_CARD) {
        addCardToTurnoverPile(card);
        return;
    }
    // Three cards on each waste pile, fanned: each pile's second and third card lie further right.
    const bool first = index < SECOND_WASTE_CARD;
    Line *waste = first ? discardPile : columns;
    // Cards 12 and 15 are the first on their piles and leave the overlap count alone. Cards 13,
    // 14, 16 and 17 raise it before they are placed, so each pile's count grows by two.
    if (index != FIRST_WASTE_CARD && index != SECOND_WASTE_CARD)
        ++waste->numberOfCardsToOverlapOnStack;
    if (first)
        addCardToDiscardPile(card);
    else
        addCardToColumn(card, 0);
}

CardEngine::Line *TheSparkController::targetPile() const
{
    return currentSlot == 0 ? discardPile : columns;
}

void TheSparkController::switchSlot()
{
    // Turns 0 into 1 and 1 into 0, so the same call serves a deal, its undo and its redo.
    currentSlot = 1 - currentSlot;
}

void TheSparkController::addCardsFromTurnoverPileToEachColumn(bool)
{
    // Returning before the switch means that a request with no cards left does not use up a turn.
    if (turnoverPile->getPlaceholder(0).isEmpty())
        return;
    ActionScope deal(*this);
    clearUndoArray();
    // A count left at 3 by the last deal would end this one after a single card.
    numberOfCardsDealt = 0;
    switchSlot();
    // This has to follow the switch, so that it acts on the pile about to receive the cards.
    targetPile()->realignAllCardsOnStack();
    // The undo array was already cleared above, hence false for newStep.
    CardEngine::addCardsFromTurnoverPileToEachColumn(false);
    addSpecialUndoCard();
}

void TheSparkController::onAddTimerReadd()
{
    Line *target = targetPile();
    Cards &stock = turnoverPile->getPlaceholder(0);
    if (Card *card = stock.tailItem()) {
        turnoverPile->removeCardFromCurrentPosition(card);
        moveCardToFrontOfView(card);
        // Only the second and third cards of a deal widen the fan, as in addCardStart.
        if (numberOfCardsDealt > 0)
            ++target->numberOfCardsToOverlapOnStack;
        target->addCard(card, 0, card->showingBack());
        ++numberOfCardsDealt;
    }
    // The count is tested after the move, so a stock of five cards gives a deal of three and then
    // one of two.
    continueOrEndAddRun(numberOfCardsDealt >= CARDS_PER_DEAL || stock.isEmpty());
}

void TheSparkController::applySpecialUndo(UndoCard *, bool)
{
    // Undone, the same pile takes the next deal again; redone, the turn moves on.
    switchSlot();
}
