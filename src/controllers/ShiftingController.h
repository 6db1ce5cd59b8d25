#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Shifting: Sir Tommy's four waste columns, whose top cards may also move one
// at a time onto a column topped by the next higher rank of any suit, or a
// king into an empty column. Column cards go home by drag, send or two clicks.
class ShiftingController : public CardEngine
{
    Q_OBJECT

public:
    ShiftingController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    bool checkIfCardsCanBeAddedToAnyPlaceholder(const Cards &cards) override;

private:
    PlannerMoves m_planner{*this, *this};
};
