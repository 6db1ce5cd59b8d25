#pragma once

class Card;

// The card table's own steps that a rules helper takes for its rules class:
// the one narrow face of the table the helpers see. The table implements it,
// and a rules class lends itself to its helpers as this.
class CardTableSteps
{
public:
    // Opens a new undo step for a player's action, counting one move.
    virtual void openStep() = 0;
    // Puts the card in front of every other card on the table.
    virtual void bringToFront(Card *card) = 0;
    // Runs the rules class's own follow-up of a card a move has just placed.
    virtual void cardPlaced(Card *card) = 0;

protected:
    ~CardTableSteps() = default;
};
