#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/GroupDeal.h"

// Scotch Patience: the whole pack dealt face up in fans of three, six to a
// row in three rows, the last fan a single card; only a fan's top card moves,
// onto a card one rank higher of any suit; an empty fan stays empty. Each
// foundation takes the ace of its suit and then builds up in alternating
// colours. No redeal.
class ScotchPatienceController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    void addTemporarySlotsCopy(qreal y);

    GroupDeal fans{3};
};
