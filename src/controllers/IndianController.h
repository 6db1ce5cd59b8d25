#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Indian: Forty Thieves with three rows of ten, the first face down; the
// columns build down on a card of any other suit.
class IndianController : public CardEngine
{
    Q_OBJECT

public:
    IndianController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
