#pragma once

#include <functional>

class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The moves of the click-only games (Eagle Wing, Auld Lang Syne, Amazons):
// the rules class's click hook sends the clicked card on, and the move is one
// undo step that counts one move. Made by the rules class's constructor with
// the table's own step opening and bringing to the front.
class ClickMoves
{
public:
    ClickMoves(std::function<void()> openStep, std::function<void(Card *)> bringToFront);

    // Sends the card to the first foundation, in line order, that takes it
    // alone and that `allowed` (asked with the foundation's index) permits;
    // answers whether it moved.
    bool toFoundation(PlaceholdersArray *foundations, Card *card, const std::function<bool(int)> &allowed = {}) const;

    // Takes the card off its pile and puts it on top of that pile.
    void toPile(Card *card, LineOfCardPlaceholders *line, int pile) const;

private:
    std::function<void()> m_openStep;
    std::function<void(Card *)> m_bringToFront;
};
