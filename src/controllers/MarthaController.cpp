/*
 * Deals the aces to the foundations as they turn up and the other cards round two rows of piles,
 * with a cursor choosing the pile and a pass counter choosing which cards are turned up. In play
 * it adds a limit on moving runs into empty piles.
 */
#include "controllers/MarthaController.h"

#include "cardLibrary/Card.h"
#include "controllers/StackedRows.h"

namespace {
constexpr int ROWS = 2;
constexpr int PILES_PER_ROW = 6;
} // namespace

MarthaController::MarthaController() : pileInTurn(ROWS, PILES_PER_ROW, RowAndPileCursor::Order::AlongLines)
{
}

void MarthaController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlotsLocal(73);
    addTemporarySlotsLocal(340);
    addFinalSlots(748, 73, 24, Line::VERTICAL);
}

void MarthaController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS,
                      Line::ALTERNATING_COLOURS, 10, PILES_PER_ROW, Line::FLIP_OVER_NO_CARDS, 191, y, -1, 250, -1, -1,
                      true, false, false, CARD_OVERLAP_VERTICAL);
}

void MarthaController::addCardStart(int, Card *card)
{
    // Returning before the cursor advances keeps an ace from using up a pile's turn, so the piles
    // stay equally high.
    if (card->number == 1) {
        addCardToFinalSlot(card);
        return;
    }
    const int line = pileInTurn.lineNumber();
    addCardToTemporarySlot(card, line, pileInTurn.placeholderNumber());
    if (setNumber % 2 == 1)
        temporarySlots->getLine(line)->turnoverCard(card, false);
    pileInTurn.advance();
    // Being back at row 0, pile 0 after advancing means that twelve cards have been placed. The
    // counter starts at 0, so passes 1 and 3 are the ones turned up.
    if (pileInTurn.lineNumber() == 0 && pileInTurn.placeholderNumber() == 0)
        ++setNumber;
}

bool MarthaController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    // The target counts among the empty piles: with two empty, a run of two may move into one of
    // them, but a run of three may not. Single cards and occupied targets skip this limit.
    if (cards.length() > 1 && line->groupOfPlaceholders == temporarySlots && line->getPlaceholder(pile).isEmpty()
        && cards.length() > emptyPiles())
        return false;
    return CardEngine::doAnythingWithCardBeforeRemove(card, cards, line, pile);
}

int MarthaController::emptyPiles() const
{
    int empty = 0;
    for (const Line *row : temporarySlots->array) {
        for (int pile = 0; pile < row->numberOfPlaceholders; ++pile)
            empty += row->getPlaceholder(pile).isEmpty() ? 1 : 0;
    }
    return empty;
}

void MarthaController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    StackedRows::fitToHeight(temporarySlots, STAGE_HEIGHT());
}
