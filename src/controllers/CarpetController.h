#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Carpet: twenty face-up cells in four rows of five, any of which takes any
// single card once emptied, beside a stock turned once onto a waste; with
// dealAcesToFinalSlots the aces start the foundations.
class CarpetController : public CardEngine
{
    Q_OBJECT

public:
    explicit CarpetController(bool dealAcesToFinalSlots);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsCopy(qreal x, qreal y);

    bool dealAcesToFinalSlots;
    // The next cell: row by row, five cells a row.
    RowAndPileCursor m_cell{4, 5, RowAndPileCursor::Order::AlongLines};
};
