#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Baker's Dozen, Castles in Spain and Spanish Patience: the whole pack dealt
// face up to thirteen piles of four, seven in an upper row and six below it,
// built down towards four foundations at the right. In Baker's Dozen the piles
// build regardless of colour, only top cards move, an empty pile takes
// nothing, and every king is put beneath the other cards of its pile once the
// deal is done. In Castles in Spain (alternating colours) and Spanish
// Patience (any colour) runs move as far as the empty piles of both rows allow
// and an empty pile takes any card.
class BakersDozenController : public CardEngine
{
    Q_OBJECT

public:
    BakersDozenController(bool buildAnyColour, bool allowCardInSpace);

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;

private:
    void addTemporarySlotsLocal(qreal x, qreal y, int piles);

    bool buildAnyColour;
    bool allowCardInSpace;
    // Row 0 from the left, then row 1, then round again.
    RowAndPileCursor pileInTurn;
};
