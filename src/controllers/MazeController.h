#pragma once

#include "cardLibrary/CardEngine.h"

// Maze: the pack dealt face up into six rows of nine slots read as one ring,
// the aces put aside, and single cards moved into the gaps so that each suit
// comes to lie in one run from 2 to king. A card may go into a gap next to the
// card it follows or precedes in its suit, and a 2 after any king. Never lost.
class MazeController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void checkScore() override;
    bool checkIfWon() override;
    bool checkIfLost() override { return false; }

private:
    void addTemporarySlotLocal(qreal y);
    // The card in the slot before ('l') or after ('r') the given one on the ring, or none.
    Card *getCard(const Line *line, int pile, char side) const;
    // The card at ring position 0 to 53, or none.
    Card *cardAt(int position) const;
    bool checkBackwardsAtEndSequenceFound(const Card *card) const;

    int currentGroupNumber = 0;
    int currentSlotNumber = 0;
};
