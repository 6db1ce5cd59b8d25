#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Windmill: two packs; a centre foundation that takes 52 cards from an ace
// upwards in any suit, king followed by ace; four corner foundations built
// down from a king to an ace in any suit; four sails of two single-card cells
// that the game refills from the waste, else the stock, whenever one empties.
// The stock is turned one card at a time and never turned back.
class WindmillController : public CardEngine
{
    Q_OBJECT

public:
    WindmillController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    void addTemporarySlotsCopy(const QString &direction, qreal x, qreal y, qreal gap);
    void addFinalSlotKingToAce(qreal x, qreal y);

    RowAndPileCursor sails{4, 2, RowAndPileCursor::Order::AlongLines};
};
