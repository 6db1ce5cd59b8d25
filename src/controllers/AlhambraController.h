#pragma once

#include "cardLibrary/CardEngine.h"

// Alhambra: two packs; an ace and a king of each suit start eight foundations,
// four built up in suit from the aces and four down from the kings. Eight
// reserve columns of four give only their top cards; the waste also takes
// reserve cards one rank up or down in suit, king and ace joining, and the
// stock may be turned back twice.
class AlhambraController : public CardEngine
{
    Q_OBJECT

public:
    AlhambraController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;

private:
    void addFinalSlotsPart(qreal x, int base, const QString &numbers);
};
