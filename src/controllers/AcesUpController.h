#pragma once

#include "cardLibrary/CardEngine.h"

// Aces Up: four piles that the stock feeds one card each per click, aces high;
// a pile's top card is discarded while a higher card of its suit lies on top of
// another pile, else it moves into the next empty pile. Won with the stock
// spent and one card, an ace, left on each pile.
class AcesUpController : public CardEngine
{
    Q_OBJECT

public:
    AcesUpController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool cardInColumnMouseUp() override;
    bool checkIfWon() override;
    bool checkIfLost() override;

private:
    bool canBeDiscarded(const Card *card) const;
    void moveTo(Card *card, Line *line, int pile);
};
