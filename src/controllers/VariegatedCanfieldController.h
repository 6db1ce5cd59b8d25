#pragma once

#include "cardLibrary/CardEngine.h"

// Canfield with two packs, a reserve of 13 and five columns, three cards
// turned from the stock at a time. With two turn-backs it is Variegated
// Canfield: the eight aces are dealt to the foundations first, which are
// built up in suit from the ace to the king. Any other number of turn-backs
// gives the two-pack Canfield, whose dealt base card sets the foundations'
// base rank as in Canfield.
class VariegatedCanfieldController : public CardEngine
{
    Q_OBJECT

public:
    explicit VariegatedCanfieldController(int maxRedeals);

protected:
    void setupSubclass() override;
    // In Variegated Canfield the eight aces go on top of the stock, the last met from the top dealt first.
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns from the reserve first.
    bool checkIfWon() override;

private:
    bool dealsAces() const;
};
