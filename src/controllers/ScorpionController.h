#pragma once

#include "cardLibrary/CardEngine.h"

// Scorpion: with one pack, 49 cards dealt to seven columns of seven, the lowest
// three of columns 0 to 3 face down, and three cards on a stock that gives one
// each to columns 0, 1 and 2 once; with two packs every card on ten columns,
// the lowest four of columns 0 to 4 face down. Any face-up card moves with all
// the cards on it onto the card of its suit one rank higher; only a king fills
// an empty column. Complete suits go to the foundations or, with
// keepCardsInColumns, stay on the columns, where the score counts the cards in
// suit order on a king at the bottom of a column and the game is won when it
// counts every card.
class ScorpionController : public CardEngine
{
    Q_OBJECT

public:
    ScorpionController(bool keepCardsInColumns, int numberOfPacks);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;
    void checkScore() override;

private:
    bool keepCardsInColumns;
};
