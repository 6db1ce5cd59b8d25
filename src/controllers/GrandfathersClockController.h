#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Grandfather's Clock: twelve foundations in a ring like a clock face, dealt
// one card of each rank from 2 to king and built up in any suit round the
// corner until each shows its hour; the other forty cards face up in two rows
// of four columns, built down in any suit one card at a time, an empty column
// taking any card. Won when the columns are empty.
class GrandfathersClockController : public CardEngine
{
    Q_OBJECT

public:
    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    void addTemporarySlotsLocal(qreal y);
    void addFinalSlotLocal(qreal x, qreal y, int startRank, int cardLimit);

    RowAndPileCursor tableau{2, 4, RowAndPileCursor::Order::AlongLines};
};
