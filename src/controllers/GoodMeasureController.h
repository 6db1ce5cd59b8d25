#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Good Measure: Baker's Dozen with the first two aces dealt to the
// foundations and the other fifty cards to ten piles of five, five in each
// row, kings put beneath the other cards of their piles.
class GoodMeasureController : public CardEngine
{
    Q_OBJECT

public:
    GoodMeasureController();

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;

private:
    void addTemporarySlotsLocal(qreal y);

    // Row 0 from the left, then row 1, then round again.
    RowAndPileCursor pileInTurn;
    int numberOfAcesFound = 0;
};
