#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Frog and Fly, with two packs: the planner play onto five waste columns,
// beside a reserve of 13 cards whose top card may go home too, and eight
// foundations built ace to king regardless of suit. Fly deals all eight aces
// to the foundations first; Frog makes sure at least one comes early.
class FrogController : public CardEngine
{
    Q_OBJECT

public:
    explicit FrogController(bool dealAcesToFoundations);

    void cardReleased(const PointerEvent &event) override;

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    bool checkIfWon() override;
    bool checkIfLost() override;
    bool checkIfCardsCanBeAddedToAnyPlaceholder(const Cards &) override { return false; }

private:
    Line *reserve() const { return temporarySlots->getLine(0); }

    bool dealAcesToFoundations;
    bool foundAce = false;
    bool dealtCardToDiscardPile = false;
    PlannerMoves m_planner{*this, *this};
};
