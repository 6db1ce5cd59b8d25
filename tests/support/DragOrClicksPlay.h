#pragma once

#include "support/TableCopy.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

// Seeded random play on two copies of one deal, the same actions on both.
// Before each action the same card goes onto the same pile, by a drag on one
// copy and by two clicks on the other (the card, then the pile's top card or
// its empty slot): both must take the move or refuse it alike and leave the
// same piles, counters and undo steps. Where the card cannot be chosen by a
// click, or cannot be dragged, or the pile's top card cannot be pressed as the
// target, there is nothing to compare: both copies get the same clicks.
class DragOrClicksPlay
{
public:
    // What the play came to: moves that both copies took, and undos that took back a loss.
    struct Counts
    {
        int taken = 0;
        int lossesUndone = 0;
    };

    DragOrClicksPlay(int seed, TableCopy::Factory make, TableCopy::Settings settings);
    ~DragOrClicksPlay();
    DragOrClicksPlay(const DragOrClicksPlay &) = delete;
    DragOrClicksPlay &operator=(const DragOrClicksPlay &) = delete;

    // Plays up to `actions` actions (fewer when the game is won); what is
    // wrong is reported as test failures under `label`.
    Counts play(int actions, const QString &label);

private:
    // A card (by its index in the copies' cards) onto a pile of a line (by its index in the driver's lines).
    struct Move
    {
        int card;
        size_t line;
        int pile;
    };

    std::optional<Move> chooseMove();
    std::string describe(const Move &move) const;
    // Tries one move both ways; false once the copies have parted.
    bool compareOneMove(int action);
    // Plays the action on both copies, each drawing the same numbers for the rules.
    void playOnBoth(const std::function<void(TableCopy &)> &action, int number);
    // Empty when the copies agree, from the undo step `fromStep` on.
    QString difference(int fromStep) const;

    int m_seed;
    std::mt19937 m_choices;
    std::mt19937 m_tableRandom;
    std::unique_ptr<TableCopy> m_dragged;
    std::unique_ptr<TableCopy> m_clicked;
    Counts m_counts;
    std::string m_where;
};
