#pragma once

#include "cardLibrary/CardEngine.h"

// Simplicity: the first card dealt starts its foundation and sets the base
// rank of all four, which wrap from king to ace; twelve piles in two rows are
// built down in alternating colours one card at a time, a king onto an ace,
// and any card fills a space; the stock is turned onto the waste once.
class SimplicityController : public CardEngine
{
    Q_OBJECT

public:
    SimplicityController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsLocal(qreal y);
};
