#include "controllers/DuchessController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int CARDS_PER_FAN = 3;
constexpr int FIRST_COLUMN_CARD = 12;
constexpr int LAST_COLUMN_CARD = 15;
// What the stock holds until the first card is turned: only then may the base card still be chosen.
constexpr int FULL_STOCK = 36;
} // namespace

DuchessController::DuchessController()
    : baseCardChoice(std::make_unique<BaseCardChoice>(backgroundStage, QPointF(244, 400), finalSlots, numbersArray,
                                                      undoArray))
{
    maxRedeals = 1;
}

void DuchessController::setupSubclass()
{
    addTurnoverPile(230, 73, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(314, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::CANNOT_SELECT_CARDS, 10, 4,
               Line::FLIP_OVER_ALL_CARDS, 482, 193, true);
    addTemporarySlotLocal(193);
    addTemporarySlotLocal(293);
    // No card enters a foundation, and no rank shows, until the base card is chosen.
    addFinalSlots(482, 73, 10, Line::HORIZONTAL, QString(), QString(), Line::ALLOW_NO_CARDS_AT_POSITION, false,
                  QString(), -1, -1, true, false);

    // From the choice on the stock deals, the columns' runs move and a fan's top card is dragged.
    baseCardChoice->changesMoveRule(turnoverPile, Line::CANNOT_SELECT_CARDS, Line::CANNOT_MOVE_CARDS);
    baseCardChoice->changesMoveRule(columns, Line::CANNOT_SELECT_CARDS, Line::ALTERNATING_COLOURS);
    for (Line *row : temporarySlots->array)
        baseCardChoice->changesMoveRule(row, Line::CANNOT_MOVE_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
}

void DuchessController::addTemporarySlotLocal(qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 40, 2, Line::FLIP_OVER_ALL_CARDS, 230, y, 230);
}

void DuchessController::addCardStart(int index, Card *card)
{
    if (index < FIRST_COLUMN_CARD) {
        const int row = fanInTurn.lineNumber();
        const int fan = fanInTurn.placeholderNumber();
        addCardToTemporarySlot(card, row, fan);
        if (temporarySlots->getLine(row)->getPlaceholder(fan).length() == CARDS_PER_FAN)
            fanInTurn.advance();
    } else if (index <= LAST_COLUMN_CARD) {
        addCardToColumn(card, index - FIRST_COLUMN_CARD);
    } else {
        addCardToTurnoverPile(card);
    }
}

bool DuchessController::cardInTemporarySlotMouseUp()
{
    if (turnoverPile->getPlaceholder(0).length() != FULL_STOCK || !selectedCards || selectedCards->isEmpty())
        return CardEngine::cardInTemporarySlotMouseUp();
    clearUndoArray();
    baseCardChoice->choose(selectedCards->headItem(), showAnimations);
    return false;
}

bool DuchessController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int pile)
{
    // Before the base card is chosen that click is the only move; a send-away from a fan waits too.
    if (!baseCardChoice->made())
        return false;
    if (line != columns || !columns->getPlaceholder(pile).isEmpty())
        return true;
    if (card->lineOfPlaceholders == temporarySlots)
        return true;
    return card->placeholders == discardPile && getNumberOfCardsInTemporarySlots() == 0;
}

void DuchessController::applySpecialUndo(UndoCard *record, bool isUndo)
{
    baseCardChoice->replay(record, isUndo);
}

int DuchessController::getNumberOfCardsInTemporarySlots() const
{
    int count = 0;
    for (const Line *row : temporarySlots->array) {
        for (int fan = 0; fan < row->numberOfPlaceholders; ++fan)
            count += row->getPlaceholder(fan).length();
    }
    return count;
}
