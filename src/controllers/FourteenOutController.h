#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PairRemoval.h"
#include "controllers/RowAndPileCursor.h"

// Fourteen Out: the whole pack dealt to two lines of six fans; two top cards
// whose ranks add up to 14 leave together.
class FourteenOutController : public CardEngine
{
    Q_OBJECT

public:
    FourteenOutController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToMovePreviouslySelectedCards() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsCopy(qreal x, qreal y);

    RowAndPileCursor m_deal{2, 6, RowAndPileCursor::Order::AlongLines};
    PairRemoval m_pairs{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                         [this](Card *card) { playMoveSound(card); }},
                        false};
};
