#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PairRemoval.h"

// Nestor (eight columns, a reserve of four) and Vertical (seven columns, the
// fourth one card longer, a reserve of nine): two exposed cards of one rank
// leave together, chosen among the columns' top cards and the reserve. The
// shuffle is rigged so that no column holds two cards of one rank.
class NestorController : public CardEngine
{
    Q_OBJECT

public:
    explicit NestorController(int numberOfColumns);

protected:
    void setupSubclass() override;
    void doAnythingBeforeCreatingCards(bool orderMadeNow) override;
    void addCardStart(int index, Card *card) override;
    void tryToMovePreviouslySelectedCards() override;
    bool checkIfLost() override;

private:
    // The column that deal position takes.
    int columnOf(int position) const;
    // The walk of the rig over the shuffled order: false when a position cannot be filled.
    bool separateRanks(QList<CardRecord> &deck) const;
    bool exposed(const Card *card) const;
    bool checkForMatches() const;

    int numberOfColumns;
    int numberOfTemporarySlots;
    PairRemoval m_pairs{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                         [this](Card *card) { playMoveSound(card); }},
                        false};
};
