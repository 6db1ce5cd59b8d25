#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/BaseCardChoice.h"
#include "controllers/RowAndPileCursor.h"

#include <memory>

// Duchess: four reserve fans of three cards and four columns built down in
// alternating colours, a king onto an ace. The player first clicks a fan's top
// card as the foundations' base card; until then the stock cannot be dealt and
// no card can be picked from the columns. An empty column takes a fan's top
// card, or the waste's once the fans are empty. The waste turns back once.
class DuchessController : public CardEngine
{
    Q_OBJECT

public:
    DuchessController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInTemporarySlotMouseUp() override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;

private:
    void addTemporarySlotLocal(qreal y);
    int getNumberOfCardsInTemporarySlots() const;

    std::unique_ptr<BaseCardChoice> baseCardChoice;
    // The fan that takes the next card of the deal: row by row, each fan three cards.
    RowAndPileCursor fanInTurn{2, 2, RowAndPileCursor::Order::AlongLines};
};
