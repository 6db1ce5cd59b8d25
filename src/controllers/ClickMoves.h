#pragma once

#include <functional>

class Card;
class CardTableSteps;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The moves of the click-only games (Eagle Wing, Auld Lang Syne, Amazons,
// Contradance): the rules class's click hook sends the clicked card on, and the
// move is one undo step that counts one move, taken with the table's own steps.
class ClickMoves
{
public:
    explicit ClickMoves(CardTableSteps &table) : m_table(table) {}

    // Sends the card to the first foundation, in line order, that takes it
    // alone and that `allowed` (asked with the foundation's index) permits;
    // answers whether it moved.
    bool toFoundation(PlaceholdersArray *foundations, Card *card, const std::function<bool(int)> &allowed = {}) const;

    // Takes the card off its pile and puts it on top of that pile.
    void toPile(Card *card, LineOfCardPlaceholders *line, int pile) const;

private:
    CardTableSteps &m_table;
};
