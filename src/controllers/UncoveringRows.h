#pragma once

#include <vector>

class Card;
class PlaceholdersArray;

// Rows of single cards that overlap like a pyramid or a range of peaks and are
// uncovered as they are played: the card at row r, pile k lies under the cards
// at row r + 1, piles k and k + 1, and is free once both are gone; the last
// row is free from the start. The rows are the lines of one group, top row
// first, each one pile longer than the row above it.
class UncoveringRows
{
public:
    explicit UncoveringRows(const PlaceholdersArray *rows) : m_rows(rows) {}

    bool contains(const Card *card) const;
    bool isFree(const Card *card) const;
    // The free cards, row by row from the top, each row from the left.
    std::vector<Card *> freeCards() const;
    // The cards of the row above that the card which left row r, pile k has freed.
    std::vector<Card *> freedBy(int row, int pile) const;

    // The rows' own picking rule: a free card lights up whatever else moves on
    // the table, unless it is the pending card or still on its way.
    void highlightIfFree(Card *card, bool pending) const;

private:
    bool isEmpty(int row, int pile) const;
    bool isFreeAt(int row, int pile) const;

    const PlaceholdersArray *m_rows;
};
