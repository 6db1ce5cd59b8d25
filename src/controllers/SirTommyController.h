#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Sir Tommy: each card comes from the stock to the waste by itself and must go
// onto one of four waste columns that take any card, or onto a foundation;
// a click on a column's top card sends it home. The foundations build ace to
// king regardless of suit, and the stock is dealt once.
class SirTommyController : public CardEngine
{
    Q_OBJECT

public:
    SirTommyController();

    void cardReleased(const PointerEvent &event) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    PlannerMoves m_planner{*this, *this};
};
