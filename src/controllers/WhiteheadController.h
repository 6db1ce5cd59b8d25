#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Whitehead: Klondike's table with every card of the triangle face up and no
// redeal; a card goes onto one of its colour, a run moves only in suit, and an
// empty column takes any card or run.
class WhiteheadController : public CardEngine
{
    Q_OBJECT

public:
    explicit WhiteheadController(int numberOfCardsToDeal);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    TriangleDeal m_triangle;
};
