#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Auld Lang Syne and Tam O'Shanter: four columns on which the player builds
// nothing; a click sends a column's top card to the first foundation that
// takes it, built up from any ace regardless of suit to the king; each stock
// click deals one card onto every column, and the stock is gone through
// once. In Auld Lang Syne the four aces start on the foundations.
class AuldLangSyneController : public CardEngine
{
    Q_OBJECT

public:
    explicit AuldLangSyneController(bool dealAcesToFinalSlots);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;

private:
    bool dealAcesToFinalSlots;
    ClickMoves clickMoves;
};
