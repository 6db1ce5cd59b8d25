#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Maria and Midshipman: Forty Thieves in alternating colours with four rows
// of nine; in Midshipman the first two rows lie face down.
class MariaController : public CardEngine
{
    Q_OBJECT

public:
    // Every tableau card face up, else only the last two rows.
    explicit MariaController(bool flipOverAllCards);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    RowsRoundTheColumns rows;
};
