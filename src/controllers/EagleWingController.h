#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Eagle Wing: a face-down trunk of 13 cards feeds eight one-card wings; one
// dealt card starts its foundation and sets the base rank of all four, which
// wrap from king to ace. Nothing is built on the tableau: a click sends a
// wing card, the waste's top card or the trunk's last card to a foundation,
// and a waste card no foundation takes into the first empty wing. An emptied
// wing is filled from the trunk at once, and its last card turns face up. The
// waste turns back twice.
class EagleWingController : public CardEngine
{
    Q_OBJECT

public:
    EagleWingController();

    // Only centres the table: the wings keep their one-card drop area, clear of the trunk below them.
    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool cardInTemporarySlotMouseUp() override;
    bool cardOnDiscardPileMouseUp() override;
    // The trunk's fill of empty wings, before the table's own win test.
    bool checkIfWon() override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;

private:
    bool tryToMoveSelectedCardToFinalSlots();
    Line *trunk() const { return temporarySlots->getLine(0); }

    ClickMoves clickMoves;
};
