#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Amazons: a stripped pack of 28 (ace, 7 to queen in each suit) and four
// columns on which the player builds nothing. A click sends a column's top
// card to the foundation above its column, a queen to any foundation that
// takes it; aces go up by themselves. Each stock click deals one card onto
// every column whose foundation is not complete, and the empty stock gathers
// the columns back and deals a new row, as often as the player likes. The
// game is never reported lost.
class AmazonsController : public CardEngine
{
    Q_OBJECT

public:
    AmazonsController();

    // Before a redeal's step is taken back, the double turn of each card it dealt out again goes.
    void undoStep(bool countMove) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    // The send-home gesture follows the click's rule.
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void cardsOnTurnoverPileMouseUp() override;
    void onAddTimerReadd() override;
    void updateTurnoverPile(const PointerEvent &event) override;
    // The redeal gathers the table's cards, not a waste.
    bool canRedeal() const override { return redealsLeft(); }
    void onCardStoppedMoving(Card *card) override;
    // The aces' own move to the foundations, before the table's own win test.
    bool checkIfWon() override;
    bool checkIfLost() override { return false; }

private:
    bool foundationComplete(int index) const;
    // Whether the column card may go to that foundation: a queen to any, any other card to the one above it.
    bool mayGoTo(const Card *card, int foundation) const;

    ClickMoves clickMoves;
};
