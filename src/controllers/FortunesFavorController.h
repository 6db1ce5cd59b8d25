#pragma once

#include "cardLibrary/CardEngine.h"

// Fortune's Favor: the aces dealt to the foundations, two rows of six stacked
// piles built down in suit one card at a time; an emptied pile is refilled at
// once from the waste, else the stock, and takes nothing from the player.
class FortunesFavorController : public CardEngine
{
    Q_OBJECT

public:
    FortunesFavorController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Refills the empty piles, then tests the foundations.
    bool checkIfWon() override;

private:
    void addTemporarySlotsLocal(qreal y);
};
