#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Contradance: two packs; the sixes and the fives, dealt first, start two rows
// of eight foundations, the sixes built up in suit to the queens and the fives
// down in suit through the aces to the kings. No tableau: the waste's top card
// is played by a click to the first foundation that takes it.
class ContradanceController : public CardEngine
{
    Q_OBJECT

public:
    ContradanceController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool cardOnDiscardPileMouseUp() override;
    bool checkIfWon() override;

private:
    ClickMoves clickMoves;
};
