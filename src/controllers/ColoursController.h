#pragma once

#include "controllers/LadyBettyController.h"

// Colours: Lady Betty's play onto foundations that start at 2, 3, 4 and 5 and
// build up in one colour, king to ace wrapping. The first card on a
// foundation gives its pair (first and third, second and fourth) its colour
// and the other pair the other colour; undo and redo keep the limits true.
class ColoursController : public LadyBettyController
{
    Q_OBJECT

protected:
    void setupSubclass() override;
    void doAnythingWithCardAfterAdd(Card *card) override;
    void doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo) override;
    void doAnythingAfterUndoApplied(UndoCard *record, bool isUndo) override;

private:
    void addFinalSlotLocal(qreal x, int startRank);
    void limitPair(int pair, const QStringList &suits);

    bool updateFinalSlotsAfterUndo = false;
};
