#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Spiderette: Spider's rules with one pack on Klondike's table: seven columns
// dealt as a triangle with only the top cards face up, 24 cards on the stock,
// four foundations.
class SpideretteController : public CardEngine
{
    Q_OBJECT

public:
    SpideretteController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void addCardsFromTurnoverPileToEachColumn(bool newStep = true) override;
    bool checkIfWon() override;
    bool checkIfLost() override;

private:
    TriangleDeal m_triangle;
};
