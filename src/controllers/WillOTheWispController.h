#pragma once

#include "cardLibrary/CardEngine.h"

// Will o' the Wisp: Spiderette's table and rules, but the columns are dealt
// three cards each, only the top card face up, and 31 cards stay on the stock.
class WillOTheWispController : public CardEngine
{
    Q_OBJECT

public:
    WillOTheWispController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void addCardsFromTurnoverPileToEachColumn(bool newStep = true) override;
    bool checkIfWon() override;
    bool checkIfLost() override;
};
