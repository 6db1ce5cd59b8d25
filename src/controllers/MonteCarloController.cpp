/*
 * Pairs off neighbouring cards of one rank in a five by five grid and closes the gaps on request.
 * Places are numbered 0 to 24 in reading order, so place / 5 is the row and place % 5 the pile.
 * Consolidation moves one card per step, driven by the add timer when animations are on and by a
 * plain loop otherwise. The timer also serves the deal, and addMode tells the two uses apart.
 */
#include "controllers/MonteCarloController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"
#include "library/utils/Timer.h"

#include <cstdlib>

namespace {
constexpr int SIZE = 5;
constexpr int GRID_CARDS = 25;

bool neighbours(const Card *a, const Card *b)
{
    const int rows = std::abs(a->currentGroupPlaceholderNumber - b->currentGroupPlaceholderNumber);
    const int piles = std::abs(a->currentPlaceholderNumber - b->currentPlaceholderNumber);
    // The sum keeps a card from being its own neighbour. Row 1, pile 4 and row 2, pile 0 follow
    // each other in reading order but are four piles apart, so they do not count.
    return rows <= 1 && piles <= 1 && rows + piles > 0;
}
} // namespace

MonteCarloController::MonteCarloController()
{
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void MonteCarloController::setupSubclass()
{
    addTurnoverPile(272, 282);
    addDiscardPile(818, 282, Line::CANNOT_SELECT_CARDS);
    for (qreal y : {70, 176, 282, 388, 494})
        addTemporarySlotsCopy(y);
}

void MonteCarloController::addTemporarySlotsCopy(qreal y)
{
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, SIZE, Line::FLIP_OVER_ALL_CARDS, 383, y);
}

void MonteCarloController::addCardStart(int index, Card *card)
{
    if (index >= GRID_CARDS) {
        addCardToTurnoverPile(card);
        return;
    }
    // The cursor holds the place for the coming card and moves on after it, so this relies on the
    // cards arriving in deal order.
    addCardToTemporarySlot(card, m_deal.lineNumber(), m_deal.placeholderNumber());
    m_deal.advance();
}

Card *MonteCarloController::cardAt(int row, int pile) const
{
    const Line *line = temporarySlots->getLine(row);
    return line && pile >= 0 && pile < SIZE ? line->getPlaceholder(pile).tailItem() : nullptr;
}

void MonteCarloController::tryToMovePreviouslySelectedCards()
{
    m_pairs.pairOff(previouslySelectedCards, selectedCards, discardPile, [this](const Card *pending, const Card *pressed) {
        return pending->lineOfPlaceholders == temporarySlots && pressed->lineOfPlaceholders == temporarySlots
               && CardPairs::sameRank(pending, pressed) && neighbours(pending, pressed);
    });
}

void MonteCarloController::cardsOnTurnoverPileMouseUp()
{
    consolidate();
}

void MonteCarloController::updateTurnoverPile(const PointerEvent &)
{
    // With a card already chosen, the press just drops that choice; consolidating takes another
    // press.
    if (previouslySelectedCards) {
        removeHighlightFromPreviouslySelectedCards();
        previouslySelectedCards.reset();
        return;
    }
    if (allowInteraction())
        consolidate();
}

void MonteCarloController::consolidate()
{
    // A consolidation still running takes no second one into its step.
    if (addTimer->running())
        return;
    bool gap = false;
    for (int place = 0; place < SIZE * SIZE && !gap; ++place)
        gap = !cardAt(place / SIZE, place % SIZE);
    // Leaving before clearUndoArray means that a click on a full grid does not touch the undo
    // record.
    if (!gap)
        return;
    clearUndoArray();
    addMode = MOVE;
    if (showAnimations) {
        // The timer starts before the first step is made by hand, because that step may find
        // nothing to move and must then be able to stop it.
        addTimer->start();
        onAddTimer();
        return;
    }
    ActionScope whole(*this);
    while (consolidationStep()) {
    }
}

void MonteCarloController::onAddTimer()
{
    if (addMode == ADD) {
        CardEngine::onAddTimer();
        return;
    }
    if (consolidationStep())
        return;
    addTimer->stop();
    // The last landing tests the table; when every card has landed already, the end does.
    if (Card::NUMBER_OF_CARDS_MOVING() == 0)
        requestOutcomeTest();
}

bool MonteCarloController::consolidationStep()
{
    int gap = 0;
    // Fills the first gap with the next card in reading order, or from the stock when no card
    // follows. With places 7 and 8 empty, the card at 9 goes to 7, and the next call starts at 8.
    // The first gap moves forward with each success, so a caller's loop ends after at most 25
    // moves.
    while (gap < SIZE * SIZE && cardAt(gap / SIZE, gap % SIZE))
        ++gap;
    if (gap == SIZE * SIZE)
        return false;
    Line *row = temporarySlots->getLine(gap / SIZE);
    for (int place = gap + 1; place < SIZE * SIZE; ++place) {
        if (Card *card = cardAt(place / SIZE, place % SIZE)) {
            card->placeholders->removeCardFromCurrentPosition(card);
            row->addCard(card, gap % SIZE);
            moveCardToFrontOfView(card);
            return true;
        }
    }
    Card *card = turnoverPile->getPlaceholder(0).tailItem();
    if (!card)
        return false;
    turnoverPile->removeCardFromCurrentPosition(card);
    row->addCard(card, gap % SIZE, true);
    moveCardToFrontOfView(card);
    return true;
}

bool MonteCarloController::checkIfLost()
{
    const bool stockLeft = !turnoverPile->getPlaceholder(0).isEmpty();
    bool gapSeen = false;
    for (int place = 0; place < SIZE * SIZE; ++place) {
        const bool empty = !cardAt(place / SIZE, place % SIZE);
        // A gap the stock can fill, or one with a card behind it, means a consolidation would
        // still change the grid, so the game is not lost.
        if (empty && stockLeft)
            return false;
        if (!empty && gapSeen)
            return false;
        gapSeen = gapSeen || empty;
    }
    for (int row = 0; row < SIZE; ++row) {
        for (int pile = 0; pile < SIZE; ++pile) {
            const Card *card = cardAt(row, pile);
            if (!card)
                continue;
            // Four of the eight directions are enough, as the opposite ones are covered from the
            // other card: the pair (1,1) and (2,2) is found from (1,1), looking down and right.
            for (const Card *other : {cardAt(row - 1, pile + 1), cardAt(row, pile + 1), cardAt(row + 1, pile + 1),
                                      cardAt(row + 1, pile)}) {
                if (CardPairs::sameRank(card, other))
                    return false;
            }
        }
    }
    return true;
}
