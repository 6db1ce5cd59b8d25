#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PairRemoval.h"
#include "controllers/RowAndPileCursor.h"

// Monte Carlo: a grid of five rows of five; two cards of one rank that are
// neighbours in the grid (across, up and down or corner to corner) leave
// together. A click on the stock closes the grid up towards the top left, in
// reading order, and fills the places left at the end from the stock.
class MonteCarloController : public CardEngine
{
    Q_OBJECT

public:
    MonteCarloController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToMovePreviouslySelectedCards() override;
    void cardsOnTurnoverPileMouseUp() override;
    // A press on the stock's slot consolidates while the table takes input; it needs no glow.
    void updateTurnoverPile(const PointerEvent &event) override;
    // The empty stock only closes the grid up: the cards are never dealt again.
    bool canRedeal() const override { return false; }
    void onAddTimer() override;
    bool checkIfLost() override;

private:
    static inline const QString MOVE = QStringLiteral("move");

    void addTemporarySlotsCopy(qreal y);
    void consolidate();
    // One place of the consolidation: answers false once nothing is left to move.
    bool consolidationStep();
    Card *cardAt(int row, int pile) const;

    RowAndPileCursor m_deal{5, 5, RowAndPileCursor::Order::AlongLines};
    PairRemoval m_pairs{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                         [this](Card *card) { playMoveSound(card); }},
                        true};
};
