#pragma once

class Card;
class PlaceholdersArray;

// A deal in groups: each pile of a group of lines takes a fixed number of
// cards before the next pile gets one, pile by pile along a line from its
// first pile and line by line (the fans of three of the fan games). A rules
// class keeps one for its deal and calls restart() to deal again from the
// first pile, as a redeal does.
class GroupDeal
{
public:
    explicit GroupDeal(int cardsPerPile) : m_cardsPerPile(cardsPerPile) {}

    // Puts the card, as it lies, on the pile whose turn it is, and moves the
    // turn on once that pile holds its group. Past the last pile the last pile
    // takes what comes. withSound: as the table's own deal placements.
    void deal(Card *card, PlaceholdersArray *lines, bool withSound);
    void restart();

    int lineNumber() const { return currentGroupNumber; }
    int placeholderNumber() const { return currentPlaceholderNumber; }

private:
    int m_cardsPerPile;
    int currentGroupNumber = 0;
    int currentPlaceholderNumber = 0;
};
