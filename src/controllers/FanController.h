#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/GroupDeal.h"

// Fan: Scotch Patience's fans built down in suit, and only a king fills an
// empty fan; the foundations build up in suit from the ace. No redeal.
class FanController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsCopy(qreal y);

    GroupDeal fans{3};
};
