#pragma once

#include "cardLibrary/CardEngine.h"

// Cruel: the four aces start the foundations; the other 48 cards lie face up
// in twelve piles of four in two rows, built down in suit one card at a time;
// an empty pile stays empty. A click on the empty stock gathers the piles in
// reading order and deals them out again in fours from the first pile (the
// last pile taking any cards beyond twelve fours), without shuffling, as often
// as the player likes.
class CruelController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    void updateTurnoverPile(const PointerEvent &event) override;
    // The redeal gathers the table's cards, not a waste.
    bool canRedeal() const override { return redealsLeft(); }
    void onCardStoppedMoving(Card *card) override;
    void onAddTimerReadd() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsLocal(qreal x, qreal y);
    // Moves the cursor on once the pile it points at holds its four cards; the last pile keeps it.
    void advanceWhenFull(int &row, int &column) const;
    // Once the new deal is at rest: one automatic pass, then the win and loss test.
    void endRedeal();

    // The pile of the first deal that takes the next card.
    int row = 0;
    int column = 0;
    // The new deal is over and its last cards are still flying to their piles.
    bool redealLanding = false;
};
