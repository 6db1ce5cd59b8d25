#include "support/DragOrClicksPlay.h"
#include "support/ImpatientPlay.h"
#include "support/RandomPlay.h"
#include "support/RulesFixture.h"

#include "controllers/ControllerFactory.h"

namespace {

// Every game of these rules classes under seeded random play, each seed a new
// shuffle. A game plays four seeds in a row, one with each mix of animations
// and automatic moves; the games are spread over the seeds by their codes, so
// that each seed plays about a quarter of them.
constexpr int SEEDS = 16;
constexpr int SEEDS_PER_GAME = 4;

class RulesRandomPlayTest : public RulesFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(RulesRandomPlayTest, InvariantsHoldAndUndoAllGivesBackTheDeal)
{
    const int seed = GetParam();
    for (const QString &code : ControllerFactory::registeredCodes()) {
        const int hash = static_cast<int>(qHash(code) % 97);
        if (hash % (SEEDS / SEEDS_PER_GAME) != seed / SEEDS_PER_GAME)
            continue;
        SCOPED_TRACE(code.toStdString());
        RandomPlay randomPlay(seed * 101 + hash);
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(code);
        made->moveCardsToFinalSlotsAutomatically = seed / 2 % 2 == 1;
        made->showAnimations = seed % 2 == 1;
        adopt(made.release());
        randomPlay.play(*driver, 500, code);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RulesRandomPlayTest, ::testing::Range(0, SEEDS));

// Every game played by a player who does not wait for the cards to land: the
// same actions must leave the same table, undo steps and counters as without
// animations. Each seed plays every game, with and without automatic moves in
// turn and at a card speed of its own; the games of a seed are split in halves
// so that each test stays short under the sanitizers.
constexpr int IMPATIENT_SEEDS = 4;
constexpr int IMPATIENT_HALVES = 2;
constexpr int IMPATIENT_ACTIONS = 300;

class ImpatientRandomPlayTest : public RulesFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(ImpatientRandomPlayTest, FastPlayLeavesTheTableOfPlayWithoutAnimations)
{
    const int seed = GetParam() / IMPATIENT_HALVES;
    const int half = GetParam() % IMPATIENT_HALVES;
    int game = 0;
    for (const QString &code : ControllerFactory::registeredCodes()) {
        if (game++ % IMPATIENT_HALVES != half)
            continue;
        SCOPED_TRACE(code.toStdString());
        const int hash = static_cast<int>(qHash(code) % 97);
        ImpatientPlay::Mix mix;
        mix.automaticMoves = (game / IMPATIENT_HALVES + seed) % 2 == 1;
        mix.cardMoveSpeed = 4 + (hash + seed * 5) % 17;
        ImpatientPlay play(seed * 131 + hash, [code] { return ControllerFactory().newInstanceForData(code); }, mix);
        play.play(IMPATIENT_ACTIONS, code);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientRandomPlayTest, ::testing::Range(0, IMPATIENT_SEEDS * IMPATIENT_HALVES));

// Before every action of a seeded random play, the same card goes onto the
// same pile by a drag on one copy of the table and by two clicks on another:
// both must take it or refuse it alike and leave the same table. Frog plays
// long games, two seeds to a test, so that the stock runs out, losses come and
// are undone; every game plays a short one without animations and one with,
// with automatic moves in one of them, the games split over a few tests.
constexpr int FROG_SHARDS = 4;
constexpr int FROG_SEEDS_PER_SHARD = 2;
constexpr int FROG_ACTIONS = 1000;
constexpr int DRAG_OR_CLICKS_SHARDS = 8;
constexpr int DRAG_OR_CLICKS_ACTIONS = 120;
constexpr int DRAG_OR_CLICKS_ANIMATED_ACTIONS = 60;

class FrogDragOrClicksTest : public RulesFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(FrogDragOrClicksTest, ADragAndTwoClicksAgreeThroughLossesAndTheirUndos)
{
    DragOrClicksPlay::Counts total;
    for (int seed = GetParam() * FROG_SEEDS_PER_SHARD; seed < (GetParam() + 1) * FROG_SEEDS_PER_SHARD; ++seed) {
        DragOrClicksPlay play(seed, [] { return ControllerFactory().newInstanceForData(QStringLiteral("frog")); },
                              {false, seed % 2 == 1});
        const DragOrClicksPlay::Counts counts = play.play(FROG_ACTIONS, QStringLiteral("frog"));
        if (HasFailure())
            return;
        total.taken += counts.taken;
        total.lossesUndone += counts.lossesUndone;
    }
    // The play must reach what it is there to try.
    EXPECT_GT(total.taken, 0);
    EXPECT_GT(total.lossesUndone, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, FrogDragOrClicksTest, ::testing::Range(0, FROG_SHARDS));

class DragOrClicksEveryGameTest : public RulesFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(DragOrClicksEveryGameTest, ADragAndTwoClicksAgree)
{
    int game = 0;
    for (const QString &code : ControllerFactory::registeredCodes()) {
        if (game++ % DRAG_OR_CLICKS_SHARDS != GetParam())
            continue;
        SCOPED_TRACE(code.toStdString());
        const int seed = static_cast<int>(qHash(code) % 997);
        const bool automaticFirst = seed % 2 == 0;
        const auto make = [code] { return ControllerFactory().newInstanceForData(code); };
        DragOrClicksPlay still(seed, make, {automaticFirst, false});
        still.play(DRAG_OR_CLICKS_ACTIONS, code);
        if (HasFailure())
            return;
        DragOrClicksPlay animated(seed + 1, make, {!automaticFirst, true});
        animated.play(DRAG_OR_CLICKS_ANIMATED_ACTIONS, code + QStringLiteral(", animations"));
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DragOrClicksEveryGameTest, ::testing::Range(0, DRAG_OR_CLICKS_SHARDS));

} // namespace
