#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Agnes Sorel: the first card dealt starts its foundation and sets the base
// rank of all four, which build up in suit from it round the corner; seven
// columns dealt as a triangle build down in colour. An empty column is filled
// only by the stock, which deals one card onto every column at a time, once.
class AgnesSorelController : public CardEngine
{
    Q_OBJECT

public:
    AgnesSorelController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    TriangleDeal m_triangle;
};
