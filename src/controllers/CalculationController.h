#pragma once

#include "cardLibrary/CardEngine.h"

// Calculation: an ace, a 2, a 3 and a 4 start four foundations, built in any
// suit by ones, twos, threes and fours, king to ace, each ending with its
// king and telling the rank it needs next. The stock cannot be touched: its
// top card turns onto the waste whenever the waste is emptied, and the waste
// card goes to a foundation or onto any of four waste columns, whose top
// cards may go only to the foundations.
class CalculationController : public CardEngine
{
    Q_OBJECT

public:
    CalculationController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // The waste's refill, before the table's own win test.
    bool checkIfWon() override;

private:
    void addFinalSlotLocal(qreal x, int rank);
    static QString getInfoTextForPlaceholder(Line *line, int pile);
};
