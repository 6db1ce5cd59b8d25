/*
 * Plays random actions on an animated table and replays them on one without animations, then
 * compares the two. play() records the actions in m_actions, which the replay and the search for
 * the first difference both read. When the tables differ, firstDivergentAction() narrows down the
 * action by rebuilding both tables for ever closer counts. When they agree and the game is not
 * won, both are undone to the deal and redone in step.
 */
#include "support/ImpatientPlay.h"

#include "cardLibrary/CardEngine.h"
#include "library/utils/RandomSource.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>

namespace {
const QString WITH_ANIMATIONS = QStringLiteral("with animations");
const QString WITHOUT = QStringLiteral("without");
} // namespace

ImpatientPlay::ImpatientPlay(int seed, Factory make, Mix mix)
    : m_seed(seed), m_make(std::move(make)), m_mix(mix), m_choices(static_cast<unsigned>(seed))
{
    // The generator refers to this object's m_tableRandom, so the object must stay in place while
    // it is installed. The player's choices come from m_choices instead, so choosing an action
    // takes no number from the table's sequence.
    RandomSource::setGenerator([this] { return std::uniform_real_distribution<double>(0, 1)(m_tableRandom); });
}

ImpatientPlay::~ImpatientPlay()
{
    // An empty generator replaces the one that points into this object, before the object is gone.
    RandomSource::setGenerator({});
}

std::unique_ptr<TableCopy> ImpatientPlay::makeTable(bool animations)
{
    return TableCopy::make(m_make, m_order, m_tableRandom, m_seed, {m_mix.automaticMoves, animations, m_mix.cardMoveSpeed});
}

void ImpatientPlay::play(int actions, const QString &label)
{
    m_where = label.toStdString() + ", seed " + std::to_string(m_seed) + ", automatic moves "
              + (m_mix.automaticMoves ? "on" : "off") + ", speed " + std::to_string(m_mix.cardMoveSpeed);
    m_actions.clear();
    // Cleared so that no card order kept from an earlier play reaches the first table of this one.
    m_order.reset();

    std::unique_ptr<TableCopy> animated = makeTable(true);
    TableDriver &a = *animated->driver;
    for (int i = 0; i < actions && !animated->engine->won(); ++i) {
        const PlayerAction action = PlayerAction::choose(*animated, m_choices, !m_mix.automaticMoves);
        m_actions.push_back(action);
        // Described before it is performed, while the table is still as the player saw it.
        const std::string what = action.describe(*animated).toStdString();
        action.perform(*animated);
        a.advance(action.waitMs);
        // Cards may still be flying here, so the check runs with false; the checks at rest use the
        // default.
        const QString problems = a.invariantViolations(false);
        ASSERT_TRUE(problems.isEmpty()) << m_where << ", action " << i << " (" << what << "):\n"
                                        << problems.toStdString() << "\n" << a.dump().toStdString();
    }
    a.settle();
    ASSERT_EQ(a.invariantViolations(), QString()) << m_where << ", at rest after the last action";

    // The replay leaves out the waits, and takes the actions actually performed, which are fewer
    // than asked for when the game was won early.
    std::unique_ptr<TableCopy> still = makeTable(false);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i].perform(*still);
        const QString problems = still->driver->invariantViolations();
        ASSERT_TRUE(problems.isEmpty()) << m_where << ", without animations, action " << i << " ("
                                        << m_actions[i].describe(*still).toStdString() << "):\n"
                                        << problems.toStdString();
    }
    if (const QString differs = TableCopy::difference(*animated, WITH_ANIMATIONS, *still, WITHOUT); !differs.isEmpty()) {
        // Both tables are let go before the search builds pairs of its own; differs already holds
        // the text for the message.
        animated.reset();
        still.reset();
        QString firstDifference;
        const int first = firstDivergentAction(&firstDifference);
        if (first < 0)
            FAIL() << m_where << ": the tables differ only once the last cards have landed\n" << differs.toStdString();
        std::unique_ptr<TableCopy> shown = makeTable(false);
        std::string before;
        // Up to four actions lead in: for first 6 they are 2 to 5, for first 2 just 0 and 1.
        for (int i = std::max(0, first - 4); i < first; ++i)
            before += "\n  " + std::to_string(i) + ": " + m_actions[static_cast<size_t>(i)].describe(*shown).toStdString();
        FAIL() << m_where << ": the same actions leave another table with animations than without, first after action "
               << first << " (" << m_actions[static_cast<size_t>(first)].describe(*shown).toStdString()
               << "); the actions before it:" << before << "\n" << firstDifference.toStdString();
    }

    // Step by step back to the deal and forward again, the two tables alike at every step.
    CardEngine &withAnimations = *animated->engine;
    CardEngine &without = *still->engine;
    if (withAnimations.won())
        return; // a win drops the undo steps
    // undoNumber is the index of the step to undo next and is below 0 at the deal. The animated
    // table steers the loop and is settled after each step, so that the comparison does not meet
    // cards in flight.
    while (withAnimations.undoNumber >= 0) {
        withAnimations.undo();
        a.settle();
        without.undo();
        const QString differs = TableCopy::difference(*animated, WITH_ANIMATIONS, *still, WITHOUT);
        ASSERT_TRUE(differs.isEmpty()) << m_where << ": undo all, back to step " << without.undoNumber << ":\n"
                                       << differs.toStdString();
    }
    EXPECT_EQ(a.piles(), still->dealt) << m_where << ": undo all does not give back the dealt table";
    // Redo ends when undoNumber reaches the last index of undoArray: with three steps, at 2.
    while (withAnimations.undoNumber + 1 < withAnimations.undoArray.length()) {
        withAnimations.redo();
        a.settle();
        without.redo();
        const QString differs = TableCopy::difference(*animated, WITH_ANIMATIONS, *still, WITHOUT);
        ASSERT_TRUE(differs.isEmpty()) << m_where << ": redo all, at step " << without.undoNumber << ":\n"
                                       << differs.toStdString();
    }
    EXPECT_EQ(a.invariantViolations(), QString()) << m_where;
}

QString ImpatientPlay::differenceAfter(int count)
{
    // Both tables are built anew for each count, so one probe of the search leaves nothing behind
    // for the next.
    std::unique_ptr<TableCopy> animated = makeTable(true);
    for (int i = 0; i < count; ++i) {
        m_actions[static_cast<size_t>(i)].perform(*animated);
        animated->driver->advance(m_actions[static_cast<size_t>(i)].waitMs);
    }
    // As the next action would meet it.
    animated->driver->bringToRest();
    std::unique_ptr<TableCopy> still = makeTable(false);
    for (int i = 0; i < count; ++i)
        m_actions[static_cast<size_t>(i)].perform(*still);
    return TableCopy::difference(*animated, WITH_ANIMATIONS, *still, WITHOUT);
}

// A binary search over the number of actions played. The tables are taken to agree after `agree`
// actions and found to differ after `differ`; it relies on a difference, once made, lasting. With
// 8 actions and a difference from the fifth on, it tries 4 (alike), 6 (differs) and 5 (differs),
// then returns index 4.
int ImpatientPlay::firstDivergentAction(QString *firstDifference)
{
    int agree = 0;
    int differ = static_cast<int>(m_actions.size());
    *firstDifference = differenceAfter(differ);
    if (firstDifference->isEmpty())
        return -1;
    while (differ - agree > 1) {
        const int middle = (agree + differ) / 2;
        if (const QString found = differenceAfter(middle); !found.isEmpty()) {
            differ = middle;
            *firstDifference = found;
        } else {
            agree = middle;
        }
    }
    // `differ` is a count and the result an index, hence one less. The text in firstDifference
    // belongs to this same count.
    return differ - 1;
}
