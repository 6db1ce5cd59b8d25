#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Moojub: the stock deals one card onto each of four waste piles; a click on a
// waste pile's top card sends it into a grid of four rows of thirteen cells,
// one suit to a row fixed by the row's first card: onto a cell of its row one
// rank lower (an ace onto a king), or into a new cell. New rows and cells open
// column by column, top to bottom, each with the lowest card available. Won
// when every card lies in the grid, which is also the score.
class MoojubController : public CardEngine
{
    Q_OBJECT

public:
    MoojubController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool checkIfWon() override;
    bool checkIfLost() override;
    void checkScore() override;

private:
    struct Place
    {
        int row = -1;
        int cell = -1;
    };

    void addTemporarySlotLocal(qreal x, qreal y);
    // Where the click rule sends the card, or no place (row -1).
    Place placeFor(const Card *card) const;
    // Another waste pile's top card that must go before this one: of the suit (or of a suit without a row) and lower.
    bool lowerCardWaits(const Card *card, bool suitWithoutRow) const;
    bool hasRow(const QString &suit) const;
    Card *cellTop(int row, int cell) const;

    ClickMoves clickMoves;
};
