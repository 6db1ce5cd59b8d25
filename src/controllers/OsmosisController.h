#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

#include <QStringList>

// Osmosis and Peek: four reserve piles of four, a stock turned onto a waste
// without limit, and four foundations one below the other. The first starts
// with the dealt base card and takes its suit in any order; each other is
// started by a base-rank card of a new suit and takes a card of its suit only
// when the foundation above holds a card of that rank. The player only clicks
// the waste's or a reserve pile's top card, and the rule chooses the foundation.
class OsmosisController : public CardEngine
{
    Q_OBJECT

public:
    OsmosisController(bool dealAllCardsFaceUp, int numberOfCardsToDeal);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardOnDiscardPileMouseUp() override;
    bool cardInTemporarySlotMouseUp() override;
    void doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo) override;
    void doAnythingAfterUndoApplied(UndoCard *record, bool isUndo) override;
    bool checkIfLost() override;
    // The table's own automatic moves would follow the foundations' rule words, not the class's rule.
    bool checkIfOtherFinalSlotsContainEnoughCards(Card *card) override;

    void addSuit(const QString &suit);
    void removeSuit(const QString &suit);

private:
    // The foundation the rule sends the card to, or -1.
    int canCardBeAddedToFinalSlots(const Card *card) const;
    // A foundation's first card claims its suit for it.
    void checkFinalSlotSuits(Card *card, int foundationNumber);
    bool playToFoundation();
    Line *foundation(int index) const { return finalSlots->getLine(index); }

    const bool dealAllCardsFaceUp;
    ClickMoves clickMoves;
    QStringList remainingSuits = Line::ANY_SUIT;
};
