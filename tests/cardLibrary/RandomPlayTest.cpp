#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "library/utils/RandomSource.h"

#include <random>

namespace {

using Line = LineOfCardPlaceholders;

// Seeded random play through the table driver: presses, drags, clicks, double
// clicks, stock clicks, slot clicks, the finish command, undos and redos, with
// the table's invariants checked after every action and "undo all" expected
// to give back the dealt table. A failure names its seed.
class RandomPlayTest : public EngineFixture, public ::testing::WithParamInterface<int>
{
protected:
    template<typename T>
    T pick(std::mt19937 &rng, const std::vector<T> &items)
    {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
    }
};

TEST_P(RandomPlayTest, InvariantsHoldAndUndoAllGivesBackTheDeal)
{
    const int seed = GetParam();
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::uniform_real_distribution<double> unit(0, 1);
    RandomSource::setGenerator([&] { return unit(rng); });

    MiniKlondike::Options options;
    options.cardsToDeal = seed % 3 == 0 ? 3 : 1;
    options.redeals = seed % 4 == 1 ? 2 : -1;
    auto *table = new MiniKlondike(options);
    table->moveCardsToFinalSlotsAutomatically = seed % 5 == 2;
    table->showAnimations = seed % 2 == 1;
    adopt(table);
    TableDriver &d = *driver;
    d.settle();
    const QString dealt = d.piles();

    const int actions = 600;
    for (int action = 0; action < actions && !table->won(); ++action) {
        const std::vector<Line *> lines = d.lines();
        std::vector<Card *> faceUp;
        for (Card *card : d.allCards()) {
            if (!card->showingBack())
                faceUp.push_back(card);
        }
        const double roll = unit(rng);
        QString what;
        if (roll < 0.35 && !faceUp.empty()) {
            Card *card = pick(rng, faceUp);
            Line *line = pick(rng, lines);
            const int pile = std::uniform_int_distribution<int>(0, line->numberOfPlaceholders - 1)(rng);
            d.drag(card, line, pile);
            what = QStringLiteral("drag");
        } else if (roll < 0.5 && !faceUp.empty()) {
            d.click(pick(rng, faceUp));
            what = QStringLiteral("click");
        } else if (roll < 0.6 && !faceUp.empty()) {
            d.doubleClick(pick(rng, faceUp));
            what = QStringLiteral("double click");
        } else if (roll < 0.75) {
            d.clickStock();
            what = QStringLiteral("stock");
        } else if (roll < 0.8) {
            Line *line = pick(rng, lines);
            d.clickSlot(line, std::uniform_int_distribution<int>(0, line->numberOfPlaceholders - 1)(rng));
            what = QStringLiteral("slot");
        } else if (roll < 0.9) {
            table->undo();
            what = QStringLiteral("undo");
        } else if (roll < 0.96) {
            table->redo();
            what = QStringLiteral("redo");
        } else if (roll < 0.98) {
            table->addAnyCardsPossibleToFinalSlots(true);
            what = QStringLiteral("finish");
        } else {
            d.releaseOnBackground();
            what = QStringLiteral("background");
        }
        if (table->showAnimations) {
            d.advance(std::uniform_int_distribution<int>(0, 120)(rng));
            const QString moving = d.invariantViolations(false);
            ASSERT_TRUE(moving.isEmpty()) << "seed " << seed << ", action " << action << " (" << what.toStdString()
                                          << ") in flight:\n" << moving.toStdString() << "\n" << d.dump().toStdString();
            d.settle();
        }
        const QString problems = d.invariantViolations();
        ASSERT_TRUE(problems.isEmpty()) << "seed " << seed << ", action " << action << " (" << what.toStdString()
                                        << "):\n" << problems.toStdString() << "\n" << d.dump().toStdString();
    }
    if (table->won())
        return; // a win drops the undo steps
    while (table->undoNumber >= 0) {
        table->undo();
        d.settle();
    }
    EXPECT_EQ(d.piles(), dealt) << "seed " << seed << ": undo all does not give back the dealt table";
    EXPECT_EQ(d.invariantViolations(), QString()) << "seed " << seed;
    RandomSource::setGenerator({});
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Range(0, 24));

} // namespace
