#pragma once

#include "cardLibrary/CardEngine.h"

// Perpetual Motion: four piles that the stock feeds one card each per click; a
// pile's top card moves left onto the first pile whose top card has its rank,
// and four top cards of one rank leave for the discard pile by themselves.
// Once the stock is empty, a press on it gathers the piles back onto it and
// deals again, as often as the player likes.
class PerpetualMotionController : public CardEngine
{
    Q_OBJECT

public:
    PerpetualMotionController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool checkIfWon() override;
    bool checkIfLost() override;
    void tryToSelectPlaceholderTurnoverPile(Placeholder *slot) override;
    void updateTurnoverPile(const PointerEvent &event) override;
    // The redeal gathers the table's cards, not a waste.
    bool canRedeal() const override { return redealsLeft(); }
    void onAddTimerRemove() override;
    void onCardStoppedMoving(Card *card) override;

private:
    bool tableauIsEmpty() const;
};
