#pragma once

#include "cardLibrary/CardEngine.h"

// Simple Simon: the whole pack dealt face up to ten columns of 8, 8, 8, 7, 6,
// 5, 4, 3, 2 and 1 cards; no stock. Cards go onto any card one rank higher;
// only a run in one suit moves; an empty column takes anything. Complete suits
// go to the foundations, or, with keepCardsInColumns, stay on the columns,
// where the score counts the cards lying in suit order on a king at the bottom
// of a column and the game is won at 52.
class SimpleSimonController : public CardEngine
{
    Q_OBJECT

public:
    explicit SimpleSimonController(bool keepCardsInColumns);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;
    void checkScore() override;

private:
    bool keepCardsInColumns;
    // The deal's passes: each gives one card to columns 0 to numberOfColumns - 1.
    int columnNumber = 0;
    int numberOfColumns = 10;
};
