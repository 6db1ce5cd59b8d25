#pragma once

#include "cardLibrary/CardEngine.h"

// Spider with one, two or four suits: 104 cards, 54 of them dealt to ten
// columns with only each column's top card face up, the other 50 on a stock
// that deals one card face up to every column, and only while no column is
// empty. Cards go onto any card one rank higher; only a run in one suit moves.
// A suit from king down to ace at the top of a column goes at once to an empty
// foundation of its suit; the foundations take nothing else.
class SpiderController : public CardEngine
{
    Q_OBJECT

public:
    explicit SpiderController(int numberOfSuits);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void addCardsFromTurnoverPileToEachColumn(bool newStep = true) override;
    bool checkIfWon() override;
    bool checkIfLost() override;
};
