#pragma once

#include "cardLibrary/CardEngine.h"

// Chameleon: Canfield with a reserve of 12 and three columns built down
// regardless of colour; the stock is gone through once. The base card relabels
// the foundations only: the order they fill in stays ace to king.
class ChameleonController : public CardEngine
{
    Q_OBJECT

public:
    ChameleonController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns from the reserve first.
    bool checkIfWon() override;
};
