#pragma once

#include "cardLibrary/CardEngine.h"

// Stalactites: four dealt cards start the foundations, which take any suit
// and are built up by ones or by twos, king to ace; the first card the player
// puts on a foundation fixes that step for all four, and undoing that move
// opens it again. The rest of the pack lies face up in eight columns on which
// nothing is built; two cells hold one card each.
class StalactitesController : public CardEngine
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void clearUndoArray(bool countMove = true) override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    bool checkIfLost() override;

private:
    bool checkIfFinalSlotsContainFourCard() const;
    void fixStep(int step);

    // The step that the move the veto last accepted fixes, due with that
    // move's undo step as its special record; 0 when it fixes none.
    int pendingStep = 0;
};
