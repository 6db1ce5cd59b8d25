#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Strategy: eight waste columns and foundations in suit, but nothing leaves a
// column until every card has been placed; the aces go home by themselves as
// they reach the waste. Once the stock and the waste are empty a click sends
// a column's top card home.
class StrategyController : public CardEngine
{
    Q_OBJECT

public:
    StrategyController();

    void cardReleased(const PointerEvent &event) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;

private:
    PlannerMoves m_planner{*this, *this};
};
