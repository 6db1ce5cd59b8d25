#pragma once

#include "cardLibrary/PointerEvent.h"
#include "controllers/ClickMoves.h"
#include "library/collections/ListHead.h"

#include <functional>
#include <optional>

class Card;
class CardEngine;
class CardTableSteps;
class LineOfCardPlaceholders;
class PlaceholdersArray;

// The two moves the planner games share. The stock's top card comes to the
// empty waste by itself, so the player must place each card before the next
// one comes; and a click on a tableau (or reserve) top card sends it to the
// first foundation that takes it, as one undo step counting one move.
class PlannerMoves
{
public:
    using Line = LineOfCardPlaceholders;
    using Cards = ListHead<Card *>;
    // Whether a foundation takes the card as the next one, besides the foundation line's own test.
    using FoundationTest = std::function<bool(Line *foundation, Card *card)>;

    // The table, and its own steps lent by the rules class.
    PlannerMoves(CardEngine &table, CardTableSteps &steps) : m_table(table), m_steps(steps), m_clicks(steps) {}

    // Asked after every move: while the waste is empty and the stock is not,
    // the stock's top card goes to the waste face up, recorded in the step of
    // the move that emptied the waste. Answers whether a card came.
    bool refillWaste(Line *stock, Line *waste) const;

    // The release of a press: when the card in question (the pending
    // selection's first card, else the pressed card) lies where `clickable`
    // says, it goes to the first foundation that takes it and the release ends
    // here, the press dropped. Answers false when the table's own release
    // handling should run instead.
    bool releaseSendsHome(const PointerEvent &event, std::optional<Cards> &selectedCards,
                          const std::optional<Cards> &previouslySelectedCards, PlaceholdersArray *foundations,
                          const std::function<bool(const Card *)> &clickable,
                          const FoundationTest &fits = {}) const;

    // The card onto the first foundation, first to last, that takes it, as one
    // new move; answers whether it went.
    bool sendHome(Card *card, PlaceholdersArray *foundations, const FoundationTest &fits = {}) const;

private:
    CardEngine &m_table;
    CardTableSteps &m_steps;
    ClickMoves m_clicks;
};
