#pragma once

#include "cardLibrary/CardEngine.h"

// The Spark: two packs; eight foundations built down in suit from the kings,
// found in play; twelve stacked tableau piles built up in suit one card at a
// time. The stock deals three cards at a time, face up and fanned, onto two
// waste piles in turn, and is never turned back.
class TheSparkController : public CardEngine
{
    Q_OBJECT

public:
    TheSparkController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void addCardsFromTurnoverPileToEachColumn(bool newStep = true) override;
    void onAddTimerReadd() override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;

private:
    void addTemporarySlotsLocal(qreal y);
    // The waste pile that takes the current deal: the engine's waste, or the one-pile columns line.
    Line *targetPile() const;
    void switchSlot();

    // 0 for the first waste pile, 1 for the second; the first deal switches to 0.
    int currentSlot = 1;
    int numberOfCardsDealt = 0;
};
