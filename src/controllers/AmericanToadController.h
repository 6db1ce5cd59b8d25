#pragma once

#include "cardLibrary/CardEngine.h"

// American Toad: Canfield with two packs, a reserve of 20 beside eight
// columns, eight foundations from the dealt base rank, one card turned from
// the stock at a time and one turn-back.
class AmericanToadController : public CardEngine
{
    Q_OBJECT

public:
    AmericanToadController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns from the reserve first.
    bool checkIfWon() override;
};
