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

} // namespace
