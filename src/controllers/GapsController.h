#pragma once

#include "cardLibrary/CardEngine.h"

// Gaps: the pack dealt face up into four rows of 13, the aces put aside, and
// the gaps filled one click at a time: a card jumps into the gap after the
// next lower card of its suit, a 2 into an empty first slot. Twice the cards
// not yet in order at the start of their rows are gathered, shuffled and dealt
// back, each row keeping one gap after its ordered cards.
class GapsController : public CardEngine
{
    Q_OBJECT

public:
    GapsController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;
    bool cardInTemporarySlotMouseUp() override;
    void updateTurnoverPile(const PointerEvent &event) override;
    void onCardStoppedMoving(Card *card) override;
    void onAddTimerReadd() override;
    bool checkIfWon() override;
    void checkScore() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotLocal(qreal x, qreal y);
    void redealCards();
    // The number of slots of the row, from its first, that hold its 2 and then the cards of that suit in order.
    int orderedPrefix(const Line *row) const;
    // Takes the card out of its slot into the row's slot, as one new move.
    void moveCardTo(Card *card, Line *row, int slot);
    Card *cardAt(int row, int slot) const;

    bool startedMovingCardsRedeal = false;
    int currentGroupNumber = 0;
    int currentSlotNumber = 0;
};
