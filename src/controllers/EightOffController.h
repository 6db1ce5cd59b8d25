#pragma once

#include "cardLibrary/CardEngine.h"

// Eight Off: eight free cells, four of them dealt a card, eight columns built
// down in suit; an empty column takes any card, or only a king.
class EightOffController : public CardEngine
{
    Q_OBJECT

public:
    explicit EightOffController(bool allowOnlyKingInEmptyColumn);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    bool allowOnlyKingInEmptyColumn;
};
