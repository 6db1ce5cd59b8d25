#include "support/RandomPlay.h"
#include "support/RulesFixture.h"

#include "controllers/ControllerFactory.h"

namespace {

// Every game of these rules classes under seeded random play: with and
// without animations and automatic moves, each seed a new shuffle.
class RulesRandomPlayTest : public RulesFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(RulesRandomPlayTest, InvariantsHoldAndUndoAllGivesBackTheDeal)
{
    const int seed = GetParam();
    for (const QString &code : ControllerFactory::registeredCodes()) {
        SCOPED_TRACE(code.toStdString());
        RandomPlay randomPlay(seed * 101 + static_cast<int>(qHash(code) % 97));
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(code);
        made->moveCardsToFinalSlotsAutomatically = seed % 3 == 1;
        made->showAnimations = seed % 2 == 1;
        adopt(made.release());
        randomPlay.play(*driver, 500, code);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RulesRandomPlayTest, ::testing::Range(0, 16));

} // namespace
