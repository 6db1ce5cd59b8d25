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

} // namespace
