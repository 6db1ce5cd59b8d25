#pragma once

#include <QString>

#include <functional>
#include <random>
#include <utility>
#include <vector>

class TableDriver;

// Seeded random play through the table driver: presses, drags, clicks, double
// clicks, stock clicks, slot clicks, the finish command, undos and redos, with
// the table's invariants checked after every action and "undo all" expected to
// give back the dealt table. For the life of the object the program's random
// source (the deck shuffle) draws from the same seed, so a table made after it
// is dealt the same way every time. A failure names the seed and the action.
class RandomPlay
{
public:
    explicit RandomPlay(int seed);
    ~RandomPlay();
    RandomPlay(const RandomPlay &) = delete;
    RandomPlay &operator=(const RandomPlay &) = delete;

    // Plays up to `actions` actions on the dealt table (fewer when it is won),
    // then undoes every step; what is wrong is reported as test failures
    // under `label`.
    void play(TableDriver &driver, int actions, const QString &label = QString());

    // A game's own controls (the buttons of a score window), each named for
    // the failure messages; with any here, some of the actions press one of them.
    std::vector<std::pair<QString, std::function<void()>>> extraActions;

private:
    template<typename T>
    T pick(const std::vector<T> &items);

    int m_seed;
    std::mt19937 m_rng;
    std::uniform_real_distribution<double> m_unit{0, 1};
};
