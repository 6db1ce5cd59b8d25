#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Lady Betty: Sir Tommy with six waste columns and foundations built ace to
// king in suit.
class LadyBettyController : public CardEngine
{
    Q_OBJECT

public:
    LadyBettyController();

    void cardReleased(const PointerEvent &event) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    PlannerMoves m_planner{*this, *this};
};
