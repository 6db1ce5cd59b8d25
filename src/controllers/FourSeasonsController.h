#pragma once

#include "cardLibrary/CardEngine.h"

// Four Seasons, Czarina and Corners: a cross of five piles with a foundation
// in each corner, built up in suit from a dealt base rank round from king to
// ace until it holds 13 cards. With building on the cross, the first card
// dealt sets one base rank for all four foundations; without, each foundation
// starts from the first card of its suit. Czarina and Corners refill an emptied
// cross pile at once from the waste, else the stock.
class FourSeasonsController : public CardEngine
{
    Q_OBJECT

public:
    FourSeasonsController(bool fillSpacesAutomatically, bool buildInTemporarySlots);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Refills the empty cross piles, then tests the foundations.
    bool checkIfWon() override;

private:
    void addTemporarySlotLocal(qreal x, qreal y);
    void addFinalSlotLocal(qreal x, qreal y, const QString &suit);

    bool fillSpacesAutomatically;
    bool buildInTemporarySlots;
};
