#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Blind Patience: Forty Thieves in alternating colours with all forty cards
// dealt face down. A face-down top card stays so until the player clicks it,
// a move of its own; it counts as a free space for runs and takes any card.
class BlindPatienceController : public CardEngine
{
    Q_OBJECT

public:
    BlindPatienceController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
