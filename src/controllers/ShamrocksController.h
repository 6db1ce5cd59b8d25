#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/GroupDeal.h"

// Shamrocks: Scotch Patience's fans, but a fan's top card goes onto a card one
// rank higher or one rank lower of any suit, and a fan never holds more than
// three cards; the foundations build up in suit from the ace. No redeal.
class ShamrocksController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsCopy(qreal y);

    GroupDeal fans{3};
};
