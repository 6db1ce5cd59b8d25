#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Limited: Forty Thieves with three face-up rows round twelve columns.
class LimitedController : public CardEngine
{
    Q_OBJECT

public:
    LimitedController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
