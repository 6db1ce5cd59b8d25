#pragma once

#include "cardLibrary/CardRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class Card;
class CardEngine;
class TableDriver;

// One copy of the table of a seeded play that plays the same actions on more
// than one copy of one deal. Every copy is dealt from the same deck order, and
// its cards are named by where the piles held them before the deal, so that
// one action names the same card on every copy.
struct TableCopy
{
    using Factory = std::function<std::unique_ptr<CardEngine>()>;

    struct Settings
    {
        bool automaticMoves = false;
        bool animations = false;
        // The game screen's card speed, 4 (fastest) to 20 (slowest).
        int cardMoveSpeed = 10;
    };

    // Set up and dealt. The deck is shuffled from `seed` when `order` is none,
    // and the order made is kept there for the next copy; then `random`, the
    // program's random source meanwhile, starts again from `seed` for what the
    // rules draw during play.
    static std::unique_ptr<TableCopy> make(const Factory &factory, std::optional<QList<CardRecord>> &order,
                                           std::mt19937 &random, int seed, const Settings &settings);

    // Empty when the two copies agree in piles, counters and undo steps (from
    // step `fromStep` on); else what differs, with both tables under their names.
    static QString difference(const TableCopy &one, const QString &oneName, const TableCopy &other,
                              const QString &otherName, int fromStep = 0);

    ~TableCopy();

    std::unique_ptr<CardEngine> engine;
    std::unique_ptr<TableDriver> driver;
    // Every card, in the order the piles held them before the deal.
    std::vector<Card *> cards;
    // The piles just after the deal, on a copy without animations.
    QString dealt;
};
