#pragma once

#include "cardLibrary/CardEngine.h"

// Little Spider: two rows of four piles with four foundations between them,
// two built up in suit from the ace and two down from the king. The first
// card of a foundation pair fixes the suits of all four: one colour's two
// suits go up, the other colour's two go down. While the stock lasts cards go
// only to the foundations, a lower-row card only to the foundation above it
// unless that one is empty, and a stock click deals one card onto every pile;
// then the piles build up or down in any suit, king and ace adjacent.
class LittleSpiderController : public CardEngine
{
    Q_OBJECT

public:
    LittleSpiderController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void onAddTimerReadd() override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void doAnythingWithCardAfterAdd(Card *card) override;
    void doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo) override;
    void doAnythingAfterUndoApplied(UndoCard *record, bool isUndo) override;

private:
    void addTemporarySlotsLocal(qreal y);
    void addFinalSlotLocal(qreal x, int startRank, const QString &numberRule);
    // Piles build on each other once the stock is spent.
    void updateBuilding();
    // The suit rule for a foundation's first card.
    void fixSuits(Card *card);
    // The suits worked out afresh from the foundations' cards.
    void recountSuits();
    bool isAloneOnFoundation(const Card *card) const;
    Line *foundation(int index) const { return finalSlots->getLine(index); }

    bool updateFinalSlotsAfterUndo = false;
};
