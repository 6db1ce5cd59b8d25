/*
 * Plays stacked deals of Stalactites and checks which moves the foundations, columns and cells
 * accept. Most tests turn on one step shared by the four foundations: it is open at the deal, and
 * the first card built on a foundation fixes it at 1 or 2 for all of them. Each test deals before
 * it reads or plays, and the moves within a test build on one another.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <QSet>

namespace {

// Stalactites deals indices 0 to 3 to the foundations and the rest round the
// eight columns, so indices 44 to 51 are the columns' top cards.
class StalactitesGamesTest : public RulesFixture
{
protected:
    // Every foundation's step: "open", or "by 1" / "by 2" once fixed; "mixed" if they differ.
    QString step() const
    {
        // Equal answers fold together in the set, so a single entry means that the foundations
        // agree. The loop ends at the first null foundation.
        QSet<QString> steps;
        for (int index = 0; Line *foundation = driver->foundation(index); ++index) {
            steps << (foundation->buildMoveStackNumbersOption == Line::IGNORE_NUMBERS
                          ? QStringLiteral("open")
                          : QStringLiteral("by %1").arg(foundation->stackDifferenceNumber));
        }
        return steps.size() == 1 ? *steps.begin() : QStringLiteral("mixed");
    }
};

const std::map<int, QString> DEALT_3_7_9_K = {{0, "3H"}, {1, "7D"}, {2, "9C"}, {3, "KS"}};

// Ranks wrap from king to ace: a 2 on the KS is two above it, so it is refused once the 8 on the 7
// has fixed step 1. An ace on a queen likewise counts 14 - 12 = 2.
const std::vector<MoveCase> MOVE_CASES = {
    {"an 8 on the 7 fixes step 1 for all four", "stalactites",
     DeckOrder::with(DEALT_3_7_9_K, {{44, "8H"}, {45, "5C"}, {46, "4C"}, {47, "2D"}}),
     {{"8H", "foundation1", MOVES},
      {"5C", "foundation0", REFUSED},
      {"4C", "foundation0", MOVES},
      {"2D", "foundation3", REFUSED}}},
    {"with the step open, three above and four above are refused", "stalactites",
     DeckOrder::with(DEALT_3_7_9_K, {{44, "6C"}, {45, "3D"}}),
     {{"6C", "foundation0", REFUSED}, {"3D", "foundation3", REFUSED}}},
    {"on a queen an ace fixes step 2 for all four", "stalactites",
     {{0, "QH"}, {1, "2D"}, {44, "AS"}, {45, "3C"}, {46, "4D"}},
     {{"AS", "foundation0", MOVES}, {"3C", "foundation1", REFUSED}, {"4D", "foundation1", MOVES}}},
    {"on a king a 2 fixes step 2", "stalactites", {{0, "KH"}, {44, "2S"}, {45, "4C"}},
     {{"2S", "foundation0", MOVES}, {"4C", "foundation0", MOVES}}},
    {"nothing is built on the columns and a cell holds one card", "stalactites", {{44, "8H"}, {45, "9H"}, {46, "7C"}},
     {{"8H", "columns.1", REFUSED},
      {"8H", "slots0.0", MOVES},
      {"7C", "slots0.0", REFUSED},
      {"9H", "columns.0", REFUSED}}},
};

TEST_F(StalactitesGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(StalactitesGamesTest, EachFoundationShowsItsOwnDealtRank)
{
    deal(QStringLiteral("stalactites"), DeckOrder::dealing(DEALT_3_7_9_K));
    EXPECT_EQ(foundationRanks(), QStringLiteral("3 7 9 K"));
    EXPECT_EQ(step(), QStringLiteral("open"));
}

TEST_F(StalactitesGamesTest, UndoingTheMoveThatFixedTheStepOpensItAgain)
{
    // The 4C and the 5D both fit the 3H while the step is open, as 4 - 3 = 1 and 5 - 3 = 2, so one
    // deal can fix either step.
    CardEngine *table = deal(QStringLiteral("stalactites"),
                             DeckOrder::dealing(DeckOrder::with(DEALT_3_7_9_K, {{44, "4C"}, {45, "5D"}})));
    play({{"4C", "foundation0", MOVES}});
    EXPECT_EQ(step(), QStringLiteral("by 1"));
    table->undo();
    EXPECT_EQ(step(), QStringLiteral("open"));
    table->redo();
    EXPECT_EQ(step(), QStringLiteral("by 1")) << "redo without another move restores the old step";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("3H 4C"));

    // This undo must leave no trace of step 1, or the 5D would be refused.
    table->undo();
    play({{"5D", "foundation0", MOVES}});
    EXPECT_EQ(step(), QStringLiteral("by 2"));
    play({{"4C", "foundation0", REFUSED}});
}

TEST_F(StalactitesGamesTest, MovesIntoTheCellsFixNothing)
{
    deal(QStringLiteral("stalactites"),
         DeckOrder::dealing(DeckOrder::with(DEALT_3_7_9_K, {{44, "4C"}, {45, "5D"}})));
    // The loss test after this move asks about the 4 on the 3, and must not fix step 1.
    play({{"4C", "slots0.0", MOVES}});
    EXPECT_EQ(step(), QStringLiteral("open"));
    // A step 1 left behind by the loss test would forbid the 5D, which is two above the 3H.
    play({{"5D", "foundation0", MOVES}, {"4C", "foundation0", REFUSED}});
    EXPECT_EQ(step(), QStringLiteral("by 2"));
}

TEST_F(StalactitesGamesTest, AnEmptiedFoundationTakesOnlyItsDealtRankAndFixesNothing)
{
    deal(QStringLiteral("stalactites"), DeckOrder::dealing(DeckOrder::with(DEALT_3_7_9_K, {{44, "4C"}, {45, "3D"}})));
    // Once the 3H has left, foundation0 wants a 3 again. The 3D is a refill and not a build, so
    // the step stays open until the 4C lands on it.
    play({{"3H", "slots0.0", MOVES}, {"4C", "foundation0", REFUSED}, {"3D", "foundation0", MOVES}});
    EXPECT_EQ(step(), QStringLiteral("open"));
    play({{"4C", "foundation0", MOVES}});
    EXPECT_EQ(step(), QStringLiteral("by 1"));
}

} // namespace
