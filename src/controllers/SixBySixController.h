#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/AcesUpColumnDeal.h"

// Six by Six: 36 cards dealt face up to six columns, every ace met on the way
// going up instead; columns built down regardless of suit, runs of one suit
// moving as one. The stock deals one card at a time onto the first column.
class SixBySixController : public CardEngine
{
    Q_OBJECT

public:
    SixBySixController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    AcesUpColumnDeal m_deal{36, 6};
};
