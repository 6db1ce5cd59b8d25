/*
 * Deals a seven-row pyramid and one turned card, with the rest as stock, and removes free cards
 * that add up to 13. Selection, pairing and the loss check share one idea of a card that can be
 * picked: a free pyramid card or the top of a turned pile. Turned cards pass from the stock to
 * TURNED_LAST, then to TURNED_BEFORE, the pile a redeal takes back.
 */
#include "controllers/PyramidController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/CardPairs.h"

namespace {
constexpr int ROWS = 7;
constexpr int PYRAMID_CARDS = 28;
constexpr int SUM = 13;
constexpr int KING = 13;
constexpr int TURNED_LAST = 0; // the tableau pile of the card turned last from the stock
constexpr int TURNED_BEFORE = 1;
} // namespace

PyramidController::PyramidController(int maxRedeals)
{
    this->maxRedeals = maxRedeals;
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void PyramidController::setupSubclass()
{
    addTurnoverPile(298, 411);
    addDiscardPile(602, 411, Line::CANNOT_SELECT_CARDS);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, 2,
               Line::FLIP_OVER_ALL_CARDS, 379, 411, false, Line::STACK);
    for (int row = 0; row < ROWS; ++row)
        addTemporarySlotsCopy(row);
}

void PyramidController::addTemporarySlotsCopy(int row)
{
    // Each row has one place more than the row above and starts 38 further left and 35 lower. Row
    // 6 has 7 places starting at 450 - 228 = 222, 81 + 210 = 291.
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 5, row + 1, Line::FLIP_OVER_ALL_CARDS, 450 - 38 * row, 81 + 35 * row, -1,
                      -1, -1, -1, false);
}

void PyramidController::addCardStart(int index, Card *card)
{
    if (index < PYRAMID_CARDS) {
        addCardToTemporarySlot(card, lineNumber, placeholderNumber);
        // Row n takes n + 1 cards. In row 2, after places 0, 1 and 2 the counter reaches 3, which
        // exceeds 2, and row 3 begins at place 0.
        if (++placeholderNumber > lineNumber) {
            ++lineNumber;
            placeholderNumber = 0;
        }
    } else if (index == PYRAMID_CARDS) {
        addCardToColumn(card, TURNED_LAST);
    } else {
        addCardToTurnoverPile(card);
    }
}

void PyramidController::tryToSelectCard(Card *card)
{
    if (!m_pyramid.contains(card)) {
        CardEngine::tryToSelectCard(card);
        return;
    }
    // A pyramid card bypasses the table's own selection, since whether it may be chosen depends on
    // its being free.
    m_pyramid.highlightIfFree(card, previouslySelectedCards && previouslySelectedCards->contains(card));
}

bool PyramidController::canBePicked(const Card *card) const
{
    if (m_pyramid.contains(card))
        return m_pyramid.isFree(card);
    return card && card->placeholders == columns && CardPairs::onTop(card);
}

void PyramidController::doAnythingWithPreviouslySelectedCards()
{
    auto freeKing = [this](const Card *card) { return card->number == KING && canBePicked(card); };
    // A king that left must not stay pending, or the next click would try to pair it.
    if (m_pairs.removeAlone(previouslySelectedCards->headItem(), discardPile, freeKing))
        previouslySelectedCards.reset();
}

void PyramidController::tryToMovePreviouslySelectedCards()
{
    m_pairs.pairOff(previouslySelectedCards, selectedCards, discardPile, [this](const Card *pending, const Card *pressed) {
        return canBePicked(pending) && canBePicked(pressed) && CardPairs::addUpTo(pending, pressed, SUM);
    });
}

void PyramidController::cardsOnTurnoverPileMouseUp()
{
    Card *next = turnoverPile->getPlaceholder(0).tailItem();
    // Returning before the undo array is cleared keeps a press on an empty stock from starting a
    // move.
    if (!next)
        return;
    clearUndoArray();
    // The card turned earlier moves aside before the new one arrives, so TURNED_LAST holds at most
    // one card and the earlier one stays playable on top of TURNED_BEFORE.
    if (Card *last = columns->getPlaceholder(TURNED_LAST).tailItem()) {
        columns->removeCardFromCurrentPosition(last);
        columns->addCard(last, TURNED_BEFORE);
        moveCardToFrontOfView(last);
    }
    turnoverPile->removeCardFromCurrentPosition(next);
    columns->addCard(next, TURNED_LAST, true);
    moveCardToFrontOfView(next);
}

void PyramidController::tryToSelectPlaceholderTurnoverPile(Placeholder *slot)
{
    // With maxRedeals at -1 the count, rising from 0, does not equal it, so redeals have no limit.
    if (!slot || !allowInteraction() || Card::NUMBER_OF_CARDS_MOVING() > 0 || numberOfRedeals == maxRedeals)
        return;
    if (!turnoverPile->getPlaceholder(0).isEmpty() || !redealMovesACard())
        return;
    slot->showHighlight();
    slot->highlighted = true;
}

void PyramidController::updateTurnoverPile(const PointerEvent &event)
{
    turnBackOntoStock(event, columns, TURNED_BEFORE);
}

std::vector<Card *> PyramidController::cardsToPick() const
{
    std::vector<Card *> cards = m_pyramid.freeCards();
    for (int pile : {TURNED_LAST, TURNED_BEFORE}) {
        if (Card *top = columns->getPlaceholder(pile).tailItem())
            cards.push_back(top);
    }
    return cards;
}

bool PyramidController::redealMovesACard() const
{
    // The card on TURNED_LAST does not count: if it is the only turned card, a redeal would bring
    // nothing back.
    return !columns->getPlaceholder(TURNED_BEFORE).isEmpty();
}

bool PyramidController::checkIfLost()
{
    const bool redealLeft = maxRedeals == -1 || numberOfRedeals < maxRedeals;
    // A card in the stock or a useful redeal keeps the game open whatever lies on the table. Only
    // without both are the pickable cards searched for a king or a pair such as 9 and 4.
    if ((redealLeft && redealMovesACard()) || !turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    const std::vector<Card *> cards = cardsToPick();
    for (const Card *card : cards) {
        if (card->number == KING)
            return false;
    }
    return !CardPairs::anyPair(cards, [](const Card *a, const Card *b) { return CardPairs::addUpTo(a, b, SUM); });
}
