/*
 * Plays random actions on a dealt table, checks the table after each, and at the end takes the
 * steps back to compare with the deal. One generator serves both the choice of actions and the
 * program's RandomSource, so a shuffle made in between uses up numbers and shifts the actions that
 * follow. The object therefore has to exist before the table is made, and the same calls have to
 * come in the same order for a seed to repeat its game.
 */
#include "support/RandomPlay.h"

#include "cardLibrary/Card.h"
#include "library/utils/RandomSource.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>

using Line = LineOfCardPlaceholders;

RandomPlay::RandomPlay(int seed) : m_seed(seed), m_rng(static_cast<unsigned>(seed))
{
    // The hook points into this object, which is why it cannot be copied and must outlive each
    // draw made through it.
    RandomSource::setGenerator([this] { return m_unit(m_rng); });
}

RandomPlay::~RandomPlay()
{
    // Takes the hook away before the generator it draws from is gone.
    RandomSource::setGenerator({});
}

template<typename T>
T RandomPlay::pick(const std::vector<T> &items)
{
    // `items` must not be empty: size() - 1 would wrap round to the largest size_t and the index
    // would run far outside.
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(m_rng)];
}

void RandomPlay::play(TableDriver &d, int actions, const QString &label)
{
    CardEngine &table = d.engine();
    const std::string where = (label.isEmpty() ? QString() : label + QStringLiteral(", ")).toStdString()
                              + "seed " + std::to_string(m_seed);
    // Cards still moving from the deal come to rest first, so that `dealt` describes the finished
    // deal.
    d.settle();
    const QString dealt = d.piles();
    for (int action = 0; action < actions && !table.won(); ++action) {
        const std::vector<Line *> lines = d.lines();
        std::vector<Card *> faceUp;
        for (Card *card : d.allCards()) {
            if (!card->showingBack())
                faceUp.push_back(card);
        }
        // The bounds below are running totals. With no card face up, a roll under 0.6 falls
        // through to the stock click. Extra actions, where there are some, are tried first and
        // take about 15% of the turns.
        const double roll = m_unit(m_rng);
        QString what;
        if (!extraActions.empty() && m_unit(m_rng) < 0.15) {
            const auto &[name, press] = extraActions[std::uniform_int_distribution<size_t>(0, extraActions.size() - 1)(m_rng)];
            press();
            what = name;
        } else if (roll < 0.35 && !faceUp.empty()) {
            Card *card = pick(faceUp);
            Line *line = pick(lines);
            const int pile = std::uniform_int_distribution<int>(0, line->numberOfPlaceholders - 1)(m_rng);
            d.drag(card, line, pile);
            what = QStringLiteral("drag");
        } else if (roll < 0.5 && !faceUp.empty()) {
            d.click(pick(faceUp));
            what = QStringLiteral("click");
        } else if (roll < 0.6 && !faceUp.empty()) {
            d.doubleClick(pick(faceUp));
            what = QStringLiteral("double click");
        } else if (roll < 0.75) {
            d.clickStock();
            what = QStringLiteral("stock");
        } else if (roll < 0.8) {
            const std::vector<Placeholder *> loose = d.looseSlots();
            if (!loose.empty() && m_unit(m_rng) < 0.5) {
                d.clickLooseSlot(pick(loose));
                what = QStringLiteral("loose slot");
            } else {
                Line *line = pick(lines);
                d.clickSlot(line, std::uniform_int_distribution<int>(0, line->numberOfPlaceholders - 1)(m_rng));
                what = QStringLiteral("slot");
            }
        } else if (roll < 0.9) {
            table.undo();
            what = QStringLiteral("undo");
        } else if (roll < 0.96) {
            table.redo();
            what = QStringLiteral("redo");
        } else if (roll < 0.98) {
            table.addAnyCardsPossibleToFinalSlots(true);
            what = QStringLiteral("finish");
        } else {
            d.releaseOnBackground();
            what = QStringLiteral("background");
        }
        // The table is looked at twice: up to 120 ms into the movement, with the check told that
        // cards may not be at rest, and again below once they have settled. An ASSERT ends play()
        // at the first problem, before later actions can bury it.
        if (table.showAnimations) {
            d.advance(std::uniform_int_distribution<int>(0, 120)(m_rng));
            const QString moving = d.invariantViolations(false);
            ASSERT_TRUE(moving.isEmpty()) << where << ", action " << action << " (" << what.toStdString()
                                          << ") in flight:\n" << moving.toStdString() << "\n" << d.dump().toStdString();
            d.settle();
        }
        const QString problems = d.invariantViolations();
        ASSERT_TRUE(problems.isEmpty()) << where << ", action " << action << " (" << what.toStdString() << "):\n"
                                        << problems.toStdString() << "\n" << d.dump().toStdString();
    }
    if (table.won())
        return; // a win drops the undo steps
    // undoNumber drops below 0 when no step is left. Settling after each undo lets its cards land
    // before the next one starts.
    while (table.undoNumber >= 0) {
        table.undo();
        d.settle();
    }
    EXPECT_EQ(d.piles(), dealt) << where << ": undo all does not give back the dealt table";
    EXPECT_EQ(d.invariantViolations(), QString()) << where;
}
