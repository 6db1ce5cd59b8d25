#pragma once

#include "cardLibrary/CardEngine.h"

// Canfield and Rainbow: a reserve of 13 cards, face down but for its top card,
// beside four columns of one card; the next card dealt goes to a foundation
// and sets the base rank of all four, which are built up in suit from it,
// wrapping from king to ace. The columns build down in alternating colours, a
// king onto an ace; a run moves whole. An empty column takes the reserve's top
// card at once, and once the reserve is spent, a single card from the waste.
class CanfieldController : public CardEngine
{
    Q_OBJECT

public:
    // Cards turned from the stock at a time: 3 with no limit on turning the
    // waste back, 1 with two turn-backs.
    explicit CanfieldController(int numberOfCardsToDeal);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns from the reserve first.
    bool checkIfWon() override;
};
