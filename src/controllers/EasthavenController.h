#pragma once

#include "cardLibrary/CardEngine.h"

// Easthaven with one or two packs: seven or eight columns of two face-down
// cards under one face up, built down in alternating colours, kings into
// spaces; the stock deals one face-up card onto every column.
class EasthavenController : public CardEngine
{
    Q_OBJECT

public:
    explicit EasthavenController(int numberOfPacks);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
};
