#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Martha: the four aces dealt to the foundations, the other 48 cards to
// twelve piles of four in two rows, alternately face down and face up. The
// piles build down in alternating colours; a run moves whole, but into an
// empty pile only while as many piles are empty as the run has cards.
class MarthaController : public CardEngine
{
    Q_OBJECT

public:
    MarthaController();

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;

private:
    void addTemporarySlotsLocal(qreal y);
    int emptyPiles() const;

    // Row 0 from the left, then row 1, then round again.
    RowAndPileCursor pileInTurn;
    // The pass of the deal over all twelve piles: the second and the fourth deal face up.
    int setNumber = 0;
};
