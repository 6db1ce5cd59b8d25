#pragma once

#include "cardLibrary/CardEngine.h"

// Westcliff: ten columns of two face-down cards under one face up, built down
// in alternating colours, and a stock turned once onto a waste.
class WestcliffController : public CardEngine
{
    Q_OBJECT

public:
    WestcliffController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
};
