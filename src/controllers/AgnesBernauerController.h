#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Agnes Bernauer: a base card as in Agnes Sorel, seven columns dealt as a
// triangle and built down in alternating colours round the corner, and a
// reserve row of seven piles above them that the stock feeds one card per pile
// at a time, once. An empty column takes only the rank below the base rank.
class AgnesBernauerController : public CardEngine
{
    Q_OBJECT

public:
    AgnesBernauerController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    TriangleDeal m_triangle;
};
