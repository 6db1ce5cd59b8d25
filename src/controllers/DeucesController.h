#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowsRoundTheColumns.h"

// Deuces and Square: two packs, eight foundations built up in suit from the 2
// to the king and then the ace, and columns built down in suit, a king onto an
// ace, that the player never fills: an emptied column takes the waste's top
// card at once, or the stock's while the waste is empty. In Deuces the eight
// 2s are dealt to the foundations first, then one card to each of ten columns;
// Square deals twelve columns, its stock, waste and foundations 80 to the right.
class DeucesController : public CardEngine
{
    Q_OBJECT

public:
    explicit DeucesController(bool dealDeucesToFoundations);

protected:
    void setupSubclass() override;
    // In Deuces the eight 2s go on top of the stock, the last met from the top dealt first.
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    // Fills the empty columns first.
    bool checkIfWon() override;

private:
    bool dealDeucesToFoundations;
    RowsRoundTheColumns rows;
};
