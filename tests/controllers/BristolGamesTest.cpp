#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

// Bristol deals index i to fan i mod 8 (fans 0 to 3 in the upper row, 4 to 7 in
// the lower), three rounds, so indices 16 to 23 are the fans' top cards; 24 to
// 26 go to the three waste piles.
class BristolGamesTest : public RulesFixture
{
};

// The first fan holds (bottom to top) the 4 of diamonds, the 2 of clubs and the ace of
// hearts; the second fan's top card is the 5 of spades; the waste piles 3C, 2H and 6C.
const std::map<int, QString> ACE_ON_TOP = {{0, "4D"}, {8, "2C"}, {16, "AH"}, {17, "5S"}, {18, "QH"},
                                           {24, "3C"}, {25, "2H"}, {26, "6C"}};

const std::vector<MoveCase> MOVE_CASES = {
    {"foundations regardless of suit; an empty fan and the waste piles take nothing", "bristolFoundationsNotSuit",
     ACE_ON_TOP,
     {{"AH", "foundation0", MOVES},
      {"2C", "foundation0", MOVES},
      {"4D", "slots0.1", MOVES},
      {"QH", "slots0.0", REFUSED},
      {"QH", "columns.2", REFUSED},
      {"3C", "foundation0", MOVES},
      {"QH", "columns.0", REFUSED}}},
    {"foundations in suit", "bristolFoundationsSuit", ACE_ON_TOP,
     {{"AH", "foundation0", MOVES}, {"2C", "foundation0", REFUSED}, {"2H", "foundation0", MOVES}}},
    {"fans go down regardless of suit, one card at a time", "bristolFoundationsSuit",
     {{16, "9H"}, {17, "8S"}, {9, "7D"}, {18, "6C"}},
     {{"8S", "slots0.0", MOVES}, {"7D", "slots0.0", MOVES}, {"6C", "slots0.0", MOVES}}},
};

TEST_F(BristolGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(BristolGamesTest, KingsSinkBeneathTheOtherCardsOfTheirFan)
{
    deal(QStringLiteral("bristolFoundationsNotSuit"),
         DeckOrder::dealing({{0, "5H"}, {8, "KC"}, {16, "2D"}, {1, "3C"}, {9, "4C"}, {17, "KD"}}));
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("KC 5H 2D"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), QStringLiteral("KD 3C 4C"));
}

TEST_F(BristolGamesTest, TheStockDealsThreeCardsAClickAndIsGoneThroughOnce)
{
    CardEngine *table = deal(QStringLiteral("bristolFoundationsSuit"));
    auto lengths = [this] {
        QStringList counts;
        for (int pile = 0; pile < 3; ++pile)
            counts << QString::number(driver->columns()->getPlaceholder(pile).length());
        return counts.join(QLatin1Char(' '));
    };
    for (int click = 1; click <= 8; ++click) {
        driver->clickStock();
        driver->settle();
    }
    EXPECT_EQ(lengths(), QStringLiteral("9 9 9"));
    EXPECT_EQ(table->moves, 8);
    driver->clickStock();
    EXPECT_EQ(lengths(), QStringLiteral("10 9 9")) << "the last card goes to the first waste pile only";
    EXPECT_EQ(table->moves, 9);
    driver->clickStock();
    EXPECT_EQ(table->moves, 9) << "the empty stock does nothing";
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    table->undo();
    EXPECT_EQ(lengths(), QStringLiteral("9 9 9"));
}

} // namespace
