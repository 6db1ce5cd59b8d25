/*
 * Plays 600 random actions on a Klondike table for each seed from 0 to 23, with the seed also
 * choosing the rules.
 */
#include "support/EngineFixture.h"
#include "support/RandomPlay.h"

namespace {

class RandomPlayTest : public EngineFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(RandomPlayTest, InvariantsHoldAndUndoAllGivesBackTheDeal)
{
    const int seed = GetParam();
    RandomPlay randomPlay(seed);
    MiniKlondike::Options options;
    // Seed 17 gives one card per deal, two redeals, automatic moves and animations.
    options.cardsToDeal = seed % 3 == 0 ? 3 : 1;
    options.redeals = seed % 4 == 1 ? 2 : -1;
    auto *table = new MiniKlondike(options);
    table->moveCardsToFinalSlotsAutomatically = seed % 5 == 2;
    table->showAnimations = seed % 2 == 1;
    adopt(table);
    randomPlay.play(*driver, 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Range(0, 24));

} // namespace
