/*
 * Sends a clicked waste card to the one grid place the rules allow. The click, the lost test and
 * the move all depend on placeFor, which looks for the suit's row, then for a cell to build on,
 * and last for a new cell. Rows fill from the top and cells from the left without gaps, so the
 * scans may stop at the first empty one. The stock deals onto the waste piles, which are kept as
 * columns.
 */
#include "controllers/MoojubController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int ROWS = 4;
constexpr int CELLS = 13;
constexpr int WASTE_PILES = 4;
} // namespace

MoojubController::MoojubController()
    : clickMoves(*this)
{
    maxRedeals = 0;
    whereToAddCardsFromTurnoverPile = COLUMNS;
}

void MoojubController::setupSubclass()
{
    addTurnoverPile(38, 58);
    // The waste piles; a click on a top card goes to the class.
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, WASTE_PILES,
               Line::FLIP_OVER_ALL_CARDS, 119, 58, false, Line::STACK, Line::DECREASING_NUMBERS, true, nullptr, false,
               QStringLiteral("CardPlaceholderDiscardPileDisplay"));
    for (const qreal y : {178, 278, 378, 478})
        addTemporarySlotLocal(5, y);
}

void MoojubController::addTemporarySlotLocal(qreal x, qreal y)
{
    // Grid cards are never picked up or clicked.
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_SELECT_CARDS, 3, CELLS, Line::FLIP_OVER_ALL_CARDS, x, y, -1, -1, -1, -1, true,
                      false, false, 15, false);
}

void MoojubController::addCardStart(int index, Card *card)
{
    if (index < WASTE_PILES)
        addCardToColumn(card, index);
    else
        addCardToTurnoverPile(card);
}

Card *MoojubController::cellTop(int row, int cell) const
{
    return temporarySlots->getLine(row)->getPlaceholder(cell).tailItem();
}

bool MoojubController::hasRow(const QString &suit) const
{
    for (int row = 0; row < ROWS; ++row) {
        const Card *first = cellTop(row, 0);
        // Rows open from the top, so no row below an empty one can hold the suit.
        if (!first)
            return false;
        if (first->suit == suit)
            return true;
    }
    return false;
}

bool MoojubController::lowerCardWaits(const Card *card, bool suitWithoutRow) const
{
    for (int pile = 0; pile < WASTE_PILES; ++pile) {
        const Card *top = columns->getPlaceholder(pile).tailItem();
        // Equal ranks do not block each other. To open a row with a 5, a waste top of 3 whose suit
        // has no row must go first; within an open row just the card's own suit is compared.
        if (!top || top == card || top->number >= card->number)
            continue;
        if (suitWithoutRow ? !hasRow(top->suit) : top->suit == card->suit)
            return true;
    }
    return false;
}

MoojubController::Place MoojubController::placeFor(const Card *card) const
{
    int row = -1;
    int firstEmptyRow = ROWS;
    for (int index = 0; index < ROWS; ++index) {
        const Card *first = cellTop(index, 0);
        if (!first) {
            firstEmptyRow = index;
            break;
        }
        if (first->suit == card->suit)
            row = index;
    }
    if (row < 0) {
        // Opening a row is refused when none is free or a lower card has the first claim; the
        // empty Place carries row -1, which callers read as no move.
        if (firstEmptyRow == ROWS || lowerCardWaits(card, true))
            return {};
        return {firstEmptyRow, 0};
    }
    int cell = 0;
    // Building on a filled cell comes before opening a new one. With cells topped by 3 and 7, an 8
    // goes to cell 1; an ace looks for a king instead.
    for (; cell < CELLS && cellTop(row, cell); ++cell) {
        const int below = cellTop(row, cell)->number;
        if (below == card->number - 1 || (card->number == 1 && below == 13))
            return {row, cell};
    }
    if (cell == CELLS || lowerCardWaits(card, false))
        return {};
    // A new cell opens only below a filled one: the row above's, or for row 0 the previous grid column's last.
    const bool above = row > 0 ? cellTop(row - 1, cell) != nullptr : cellTop(ROWS - 1, cell - 1) != nullptr;
    // Row 2, cell 1 needs row 1, cell 1 filled, and row 0, cell 2 needs row 3, cell 1. A known row
    // holds its first card, so cell is at least 1 here and cell - 1 stays in range.
    return above ? Place{row, cell} : Place{};
}

bool MoojubController::cardInColumnMouseUp()
{
    if (!selectedCards || selectedCards->isEmpty())
        return false;
    Card *card = selectedCards->headItem();
    if (const Place place = placeFor(card); place.row >= 0)
        clickMoves.toPile(card, temporarySlots->getLine(place.row), place.cell);
    return false;
}

bool MoojubController::checkIfWon()
{
    // Cards leave the waste piles for the grid alone, so an empty stock and four empty piles put
    // the whole pack there.
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    for (int pile = 0; pile < WASTE_PILES; ++pile) {
        if (!columns->getPlaceholder(pile).isEmpty())
            return false;
    }
    return true;
}

bool MoojubController::checkIfLost()
{
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    for (int pile = 0; pile < WASTE_PILES; ++pile) {
        // Top cards are enough to test, since a buried card cannot be clicked and no further deal
        // can cover or replace them.
        if (const Card *top = columns->getPlaceholder(pile).tailItem(); top && placeFor(top).row >= 0)
            return false;
    }
    return true;
}

void MoojubController::checkScore()
{
    int counted = 0;
    for (int row = 0; row < ROWS; ++row) {
        // Adds up the cards in each cell, not the cells: a cell built 4, 5, 6 counts three.
        for (int cell = 0; cell < CELLS && cellTop(row, cell); ++cell)
            counted += temporarySlots->getLine(row)->getPlaceholder(cell).length();
    }
    score = counted;
    emit scoreChanged();
}
