#pragma once

#include "cardLibrary/CardEngine.h"

// Betsy Ross: four foundations built regardless of suit by ones, twos, threes
// and fours from a dealt 2, 4, 6 and 8 up to their kings, each naming the rank
// it takes next; four indicator piles above them show the steps with an ace,
// a 2, a 3 and a 4. No tableau: every card comes off the waste.
class BetsyRossController : public CardEngine
{
    Q_OBJECT

public:
    BetsyRossController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    void addFinalSlotLocal(qreal x, int step);
    QString getInfoTextForPlaceholder(Line *line, int pile) const;
};
