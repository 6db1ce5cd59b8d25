#pragma once

#include "cardLibrary/CardRecord.h"
#include "support/PlayerAction.h"
#include "support/TableCopy.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class CardEngine;

// Seeded random play by a player who does not wait: with animations on, each
// action (drag, click, double click, stock, slot, undo, redo, finish, the
// game's own buttons) comes at a random moment, often while cards still fly or
// a timed run is still going, and the table's invariants must hold in flight.
// The same actions are then played on the same deal without animations: both
// tables must end alike (piles, moves, score, undo steps), stay alike at every
// step of "undo all" and "redo all", and "undo all" must give back the deal.
// A failure names the seed and the first action after which the two differ.
class ImpatientPlay
{
public:
    using Factory = TableCopy::Factory;

    struct Mix
    {
        bool automaticMoves = false;
        // The game screen's card speed, 4 (fastest) to 20 (slowest).
        int cardMoveSpeed = 10;
    };

    ImpatientPlay(int seed, Factory make, Mix mix);
    ~ImpatientPlay();
    ImpatientPlay(const ImpatientPlay &) = delete;
    ImpatientPlay &operator=(const ImpatientPlay &) = delete;

    // Reports what is wrong as test failures under `label`.
    void play(int actions, const QString &label);

private:
    std::unique_ptr<TableCopy> makeTable(bool animations);
    // The first action after which the table with animations, brought to rest
    // as the next action would bring it, differs from the table without; -1
    // when they agree there. `firstDifference` tells how they differ.
    int firstDivergentAction(QString *firstDifference);
    QString differenceAfter(int count);

    int m_seed;
    Factory m_make;
    Mix m_mix;
    std::mt19937 m_choices;
    std::mt19937 m_tableRandom;
    std::optional<QList<CardRecord>> m_order;
    std::vector<PlayerAction> m_actions;
    std::string m_where;
};
