#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Accordion: four rows of thirteen places read as one line of 52. A pile goes
// onto the pile one or three places before it when their top cards share a
// suit or a rank, and every pile behind the gap moves up one place; won when
// the first place holds all 52 cards. With dealAllCards every card is dealt at
// the start; without, two are, and the stock deals one card at a time into the
// place after the last pile.
class AccordionController : public CardEngine
{
    Q_OBJECT

public:
    explicit AccordionController(bool dealAllCards);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToMovePreviouslySelectedCards() override;
    void cardsOnTurnoverPileMouseUp() override;
    // The emptied stock is no redeal target: a press on it does nothing.
    void tryToSelectPlaceholderTurnoverPile(Placeholder *slot) override;
    bool checkIfWon() override;
    void checkScore() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotLocal(qreal x, qreal y);
    static bool checkIfCardsCorrectDistanceApart(int place, int otherPlace);
    // Moves the whole pile whose bottom card is given onto the pile at row, slot.
    void moveCardsToPlaceholder(Card *bottomCard, int row, int slot);
    Line *rowOf(int place) const;
    const ListHead<Card *> &pileAt(int place) const;
    int placeOf(const Card *card) const;
    // The first empty place, the one after the last pile; 52 when every place holds a pile.
    int firstEmptyPlace() const;

    bool dealAllCards;
    RowAndPileCursor m_deal{4, 13, RowAndPileCursor::Order::AlongLines};
};
