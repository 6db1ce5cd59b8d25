#pragma once

#include "cardLibrary/CardEngine.h"

// Mount Olympus: two packs; the aces and the deuces, dealt first, start two
// rows of eight foundations built up in suit by twos to the kings and queens.
// Nine columns are built down in suit by twos; an emptied column is refilled
// at once from the stock, which otherwise deals one card onto every column.
class MountOlympusController : public CardEngine
{
    Q_OBJECT

public:
    MountOlympusController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Refills the empty columns, then tests the foundations.
    bool checkIfWon() override;
};
