#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/BaseCardChoice.h"

#include <memory>

// Fortress and Chessboard: the whole pack dealt face up to ten columns built up
// or down in suit below a row of foundations; runs move as far as the empty
// columns allow. In Chessboard the player chooses the foundations' base card by
// clicking a column's top card; until then nothing can be dragged and no
// foundation takes a card, and ranks wrap from king to ace.
class FortressController : public CardEngine
{
    Q_OBJECT

public:
    explicit FortressController(bool canChooseFoundation);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    // While the base card is still to be chosen, that choice is a move left.
    bool checkIfLost() override;

private:
    bool areFinalSlotsEmpty() const;

    bool canChooseFoundation;
    std::unique_ptr<BaseCardChoice> baseCardChoice;
};
