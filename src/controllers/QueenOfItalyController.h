#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/BaseCardChoice.h"

#include <memory>

// Queen of Italy, General's Patience, Blondes and Brunettes and Falling Star:
// two packs, a stock turned once onto a waste, a fanned reserve that plays only
// to the foundations, columns built down in alternating colours one card at a
// time (a king on an ace), and eight foundations built up from one base rank
// round the corner. The base card is dealt to a foundation, or the player
// chooses it by clicking one of four dealt column cards. Empty columns refill
// from the waste, else the stock, once a foundation has a card.
class QueenOfItalyController : public CardEngine
{
    Q_OBJECT

public:
    QueenOfItalyController(bool automaticallyChooseFoundation, int numberOfColumns, int numberOfCardsTemporarySlot,
                           bool finalSlotsBuildAlternateColour);

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    bool checkIfWon() override;

private:
    bool canAutomaticallyDealCards() const;
    Line *reserve() const { return temporarySlots->getLine(0); }

    const bool automaticallyChooseFoundation;
    const int numberOfColumns;
    const int numberOfCardsTemporarySlot;
    const bool finalSlotsBuildAlternateColour;
    std::unique_ptr<BaseCardChoice> baseCardChoice;
};
