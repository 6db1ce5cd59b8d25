#pragma once

#include "library/collections/ListHead.h"

#include <functional>
#include <optional>

class Card;
class LineOfCardPlaceholders;

// The moves of the games whose cards leave for the discard pile in pairs
// chosen by two clicks: the pending card and the pressed one leave together as
// one move, and a card that leaves by itself (a king where pairs add up to 13)
// goes with the first click. Each card's move is recorded with both its
// sides, so undo and redo replay the whole pair.
class PairRemoval
{
public:
    using Cards = ListHead<Card *>;
    using Match = std::function<bool(const Card *pending, const Card *pressed)>;

    // The table's own steps, lent by the rules class.
    struct TableSteps
    {
        std::function<void()> openStep;
        std::function<void(Card *)> toFront;
        std::function<void(Card *)> playSound;
    };

    // With ownSounds each card of a pair plays its landing sound; without, the
    // pair lands silently and one sound plays for the pending card.
    PairRemoval(TableSteps steps, bool ownSounds) : m_steps(std::move(steps)), m_ownSounds(ownSounds) {}

    // The second click: when the two cards match, both leave their piles for the
    // top of the discard pile, the one drawn in front first and the other on it,
    // and the pending card comes to the front. Answers whether they left.
    bool pairOff(const std::optional<Cards> &pending, const std::optional<Cards> &pressed,
                 LineOfCardPlaceholders *discardPile, const Match &match);

    // The card that has just become pending leaves alone for the top of the
    // discard pile, with its landing sound and without its glow, when it may.
    bool removeAlone(Card *card, LineOfCardPlaceholders *discardPile, const std::function<bool(const Card *)> &alone);

private:
    TableSteps m_steps;
    bool m_ownSounds;
};
