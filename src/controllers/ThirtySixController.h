#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/AcesUpColumnDeal.h"

// Thirty Six: Six by Six's deal, runs in falling ranks moving as one, and a
// stock turned one card at a time onto a waste.
class ThirtySixController : public CardEngine
{
    Q_OBJECT

public:
    ThirtySixController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    AcesUpColumnDeal m_deal{36, 6};
};
