#pragma once

#include "cardLibrary/CardEngine.h"

// King Albert, Raglan and Somerset: the pack dealt face up into columns in a
// descending staircase, the leftmost longest, built down in alternating colours
// with runs as far as the empty columns allow, and in King Albert and Raglan
// into a reserve row of single cards that may be played but never filled.
// Raglan starts with the aces on the foundations.
class KingAlbertController : public CardEngine
{
    Q_OBJECT

public:
    KingAlbertController(int numberOfColumns, int numberOfTemporarySlots);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;

private:
    bool dealsAces() const;
    void dealToStaircase(Card *card);

    int numberOfColumns;
    int numberOfTemporarySlots;
    int columnNumber = 0;
    int numberOfColumnsDealing;
};
