#pragma once

class Card;
class LineOfCardPlaceholders;

// The deal round the columns of the Spider and Scorpion games: deal index i
// goes to column i mod the number of columns until cardsDealt cards lie out,
// each turned face up unless it belongs to the face-down block at the bottom
// of the first columns (index below faceDownBelow, column below
// faceDownColumns).
struct RoundDeal
{
    int cardsDealt;
    int faceDownBelow;
    int faceDownColumns;

    // Puts the card on its column and answers true, or answers false once the
    // deal is done, leaving the card to the rules class (for the stock).
    // withSound: as the table's own deal placements (its showAnimations).
    bool deal(int index, Card *card, LineOfCardPlaceholders *columns, bool withSound) const;
};
