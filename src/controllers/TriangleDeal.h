#pragma once

class Card;
class LineOfCardPlaceholders;

// The triangle deal of the Klondike frame: row r gives one card to each of
// columns r to N - 1, the first of them face up, so that column c ends with
// c + 1 cards and only its top card face up. A rules class keeps one for its
// deal and calls deal() with every card the timed deal hands it.
class TriangleDeal
{
public:
    enum class RowStarts { FaceUp, FaceDown };

    // FaceDown: every card of the triangle stays face down, for deals that
    // cover the triangle with face-up cards afterwards.
    explicit TriangleDeal(RowStarts rowStarts = RowStarts::FaceUp) : rowStarts(rowStarts) {}

    // Puts the card on the column whose turn it is and answers true, or, once
    // every row is dealt, leaves the card alone and answers false. The first
    // card of a row is turned face up here unless the columns turn every dealt
    // card themselves. withSound: as the table's own deal placements
    // (its showAnimations).
    bool deal(Card *card, LineOfCardPlaceholders *columns, bool withSound);

private:
    RowStarts rowStarts;
    // The row being dealt, which is also the first column it reaches.
    int startXOffset = 0;
    // The column that takes the next card.
    int columnNumberStart = 0;
};
