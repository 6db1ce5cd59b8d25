#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Lucas: Forty Thieves with the eight aces dealt to the foundations first and
// three face-up rows round thirteen columns.
class LucasController : public CardEngine
{
    Q_OBJECT

public:
    LucasController();

protected:
    void setupSubclass() override;
    // The eight aces go on top of the stock, the last met from the top dealt first.
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
