#pragma once

#include "cardLibrary/CardEngine.h"

// Seahaven Towers: ten columns built down in suit, kings alone into spaces,
// eight free cells of which the deal fills two.
class SeahavenTowersController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
};
