#pragma once

#include "cardLibrary/CardEngine.h"

// Penguin: the first card dealt sets the base rank; the other three cards of
// that rank start on the foundations, which are built up in suit from it,
// wrapping from king to ace. Seven columns are built down in suit, wrapping
// too; a run in suit of any length moves, and an empty column takes only the
// rank below the base rank. Seven free cells.
class PenguinController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    int startNumber = 0;
    // Base-rank cards the deal has sent to the foundations so far.
    int offset = 0;
};
