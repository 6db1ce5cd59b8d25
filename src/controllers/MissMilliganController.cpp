/*
 * Runs two related games from one flag, which decides what an empty column takes and whether a
 * waiving pile exists. The deal puts one card on each column and the rest in the stock. The
 * waiving pile starts closed, and the timer step that finds the stock empty opens it and records
 * that change, so that undo and redo can switch it back and forth.
 */
#include "controllers/MissMilliganController.h"

namespace {
constexpr int NUMBER_OF_COLUMNS = 8;
} // namespace

MissMilliganController::MissMilliganController(bool onlyAllowKingInColumn)
    : onlyAllowKingInColumn(onlyAllowKingInColumn)
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
    numberOfPacks = 2;
}

void MissMilliganController::setupSubclass()
{
    addTurnoverPile(136, 73);
    addColumns(onlyAllowKingInColumn ? Line::ALLOW_ONLY_KING_AT_POSITION : Line::ALLOW_ALL_CARDS_AT_POSITION,
               Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, NUMBER_OF_COLUMNS, Line::FLIP_OVER_ALL_CARDS,
               247, 193);
    if (onlyAllowKingInColumn)
        // Closed until the stock is spent.
        addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION,
                          Line::CANNOT_BUILD_CARDS_UNLESS_SPACE, Line::ALTERNATING_COLOURS, 0, 1,
                          Line::FLIP_OVER_ALL_CARDS, 136, 193, -1, -1, -1, -1, true, false, false,
                          CARD_OVERLAP_VERTICAL);
    addFinalSlots(247, 73, 10, Line::HORIZONTAL);
}

CardEngine::Line *MissMilliganController::waivingPile() const
{
    // Without the flag no temporary slots are added, so callers test the result before using it.
    return temporarySlots->getLine(0);
}

void MissMilliganController::addCardStart(int index, Card *card)
{
    if (index < NUMBER_OF_COLUMNS)
        CardEngine::addCardStart(index, card);
    else
        addCardToTurnoverPile(card);
}

void MissMilliganController::onAddTimer()
{
    // The base step goes first, so that the test below sees the stock as this step leaves it.
    CardEngine::onAddTimer();
    // The stock click that spends the stock opens the pile, in its own undo step.
    Line *waiving = waivingPile();
    // Asking for the closed state makes the opening happen once: a later step finds the pile open
    // and adds no second undo record.
    if (waiving && turnoverPile->getPlaceholder(0).isEmpty()
        && waiving->cardInSpace() == Line::ALLOW_NO_CARDS_AT_POSITION) {
        waiving->setCardInSpace(Line::ALLOW_ALL_CARDS_AT_POSITION);
        addSpecialUndoCard();
    }
}

void MissMilliganController::applySpecialUndo(UndoCard *, bool isUndo)
{
    // Undo restores the very value onAddTimer looks for, so spending the stock again opens the
    // pile again.
    if (Line *waiving = waivingPile())
        waiving->setCardInSpace(isUndo ? Line::ALLOW_NO_CARDS_AT_POSITION : Line::ALLOW_ALL_CARDS_AT_POSITION);
}

void MissMilliganController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    // Its fan is squeezed to the table like the columns'.
    if (Line *waiving = waivingPile())
        waiving->updateHeight(STAGE_HEIGHT() - waiving->y() - 10 - BOTTOM_BAR_HEIGHT);
}
