#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PairRemoval.h"

// Thirteens: two rows of five piles; a king leaves alone and two top cards whose
// ranks add up to 13 leave together. Every emptied pile is refilled from the
// stock at once, within the move that emptied it.
class ThirteensController : public CardEngine
{
    Q_OBJECT

public:
    ThirteensController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void doAnythingWithPreviouslySelectedCards() override;
    void tryToMovePreviouslySelectedCards() override;
    bool checkIfWon() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsLocal(qreal y);

    PairRemoval m_pairs{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                         [this](Card *card) { playMoveSound(card); }},
                        false};
};
