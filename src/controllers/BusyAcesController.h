#pragma once

#include "cardLibrary/CardEngine.h"

// Busy Aces: two packs; two rows of six stacked piles of one face-up card,
// built down in suit one card at a time, any card into a space; the stock is
// turned once onto a waste.
class BusyAcesController : public CardEngine
{
    Q_OBJECT

public:
    BusyAcesController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsLocal(qreal y);
};
