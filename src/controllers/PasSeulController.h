#pragma once

#include "cardLibrary/CardEngine.h"

// Pas Seul: six columns of one face-up card, built down in alternating colours,
// and a stock turned once onto a waste.
class PasSeulController : public CardEngine
{
    Q_OBJECT

public:
    PasSeulController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
};
