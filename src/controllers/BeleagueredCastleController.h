#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Beleaguered Castle and Streets and Alleys: the whole pack dealt face up to
// two wings of four rows fanned outwards, the foundations between them. A card
// goes onto any card one rank higher; a run moves when the empty rows of both
// wings could carry it card by card. In Streets and Alleys the aces go to the
// foundations as they are dealt.
class BeleagueredCastleController : public CardEngine
{
    Q_OBJECT

public:
    explicit BeleagueredCastleController(bool dealAcesToFinalSlots);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // Deals the card to the row whose turn it is and moves the turn on.
    void dealToRowInTurn(Card *card);

    // Left row 0, right row 0, left row 1, ... right row 3, then round again.
    RowAndPileCursor rowInTurn;

private:
    void addTemporarySlotsLocal(const QString &stackDirection, qreal x, qreal areaX = -1);

    bool dealAcesToFinalSlots;
};
