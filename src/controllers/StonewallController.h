#pragma once

#include "cardLibrary/CardEngine.h"

// Stonewall: six columns dealt alternately face down and face up, built down
// in alternating colours with runs of any length, and a fanned reserve of
// sixteen single cards, any of which may be played.
class StonewallController : public CardEngine
{
    Q_OBJECT

public:
    void undoStep(bool countMove) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void onCardStoppedMoving(Card *card) override;

private:
    void checkOrderingOnTemporarySlots();
};
