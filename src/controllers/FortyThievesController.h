#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Forty Thieves, Ali Baba, Forty and Eight and Streets: two packs, forty cards
// dealt face up in rows round the columns, a stock turned one card at a time
// onto the waste and never turned back, eight foundations built up in suit.
// The columns build down in suit (or, in Streets, in alternating colours) and
// take any card or run when empty.
class FortyThievesController : public CardEngine
{
    Q_OBJECT

public:
    // alternatingColours: the columns' build and move rule, else in suit;
    // needSpaceToMoveCards: a run needs free spaces to move; 10 or 8 columns.
    FortyThievesController(bool alternatingColours, bool needSpaceToMoveCards, int numberOfColumns);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    QString buildMoveStackOption;
    bool needSpaceToMoveCards;
    int numberOfColumns;
    RowsRoundTheColumns rows;
};
