#pragma once

#include "cardLibrary/CardEngine.h"

// German Patience: two packs and no foundations; the eight columns are built
// up regardless of suit, an ace on a king, until each holds a run of 13. The
// score counts the cards in the columns. With a redeal an emptied column is
// refilled at once from the waste, else the stock, and takes nothing from the player.
class GermanPatienceController : public CardEngine
{
    Q_OBJECT

public:
    explicit GermanPatienceController(int maxRedeals);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    // Refills the empty columns (with a redeal), then tests the columns.
    bool checkIfWon() override;
    void checkScore() override;
};
