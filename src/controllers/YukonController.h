#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Yukon, Russian Rozavaruz and Yukon with two packs: the whole deck dealt to
// the columns, most of it face down, with no stock to play. Any face-up card
// moves with every card lying on it, whatever their order, when it alone fits
// its target: one rank lower and of the other colour (Yukon) or of its suit
// (Russian Rozavaruz); only a king enters an empty column. The foundations
// build up in suit from the ace, one card at a time.
class YukonController : public CardEngine
{
    Q_OBJECT

public:
    YukonController(bool alternating, int packs, int columns);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    QString buildMoveStackOption;
    int numberOfColumns;
    TriangleDeal m_triangle;
};
