#pragma once

class Card;
class LineOfCardPlaceholders;

// The tableau deal of the Forty Thieves frame: rows of one card a column, the
// card at position p going to column p mod the number of columns, so that
// every column gets its cards in turn. The cards from position firstFaceUp on
// are turned face up, those before it stay as the columns deal them. A rules
// class keeps one and calls deal() with every card the timed deal hands it,
// at the position its deal index gives.
class RowsRoundTheColumns
{
public:
    // The positions below end belong to the tableau.
    explicit RowsRoundTheColumns(int end, int firstFaceUp = 0);

    // Puts the card on its column and answers true, or, at a position past
    // the tableau, leaves the card alone and answers false. withSound: as the
    // table's own deal placements (its showAnimations).
    bool deal(int position, Card *card, LineOfCardPlaceholders *columns, bool withSound) const;

private:
    int m_end;
    int m_firstFaceUp;
};
