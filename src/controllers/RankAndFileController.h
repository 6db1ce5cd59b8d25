#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Rank and File and Number Ten: four rows of ten, the last one or two face
// up; the columns build down in alternating colours and a run of any length
// moves whole.
class RankAndFileController : public CardEngine
{
    Q_OBJECT

public:
    // How many of the four rows, counted from the last dealt, lie face up.
    explicit RankAndFileController(int dealOnlyTopRowTurnedUp);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
