#pragma once

#include "cardLibrary/CardEngine.h"

// Storehouse: Canfield with the four 2s dealt to the foundations first, which
// are built up in suit from them to the king and then the ace; the columns
// build down in suit, a king onto an ace. One card turned from the stock at a
// time, two turn-backs.
class StorehouseController : public CardEngine
{
    Q_OBJECT

public:
    StorehouseController();

protected:
    void setupSubclass() override;
    // The four 2s go on top of the stock, the first met from the top dealt first.
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns from the reserve first.
    bool checkIfWon() override;
};
