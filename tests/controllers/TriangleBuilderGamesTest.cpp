/*
 * Checks three solitaire games that deal a triangle of seven columns: Agnes Sorel, Agnes Bernauer
 * and Seven Devils. Moves between piles are listed as cases and played by the fixture, while the
 * base rank and the two ways of dealing from the stock have tests of their own. In both Agnes
 * games the first card dealt opens a foundation and fixes the rank on which all four start. Decks
 * are therefore arranged by index, with the base card at 0 and the cards to be moved at the
 * indices of the column tops.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

using TriangleBuilderGamesTest = RulesFixture;

// Agnes Sorel and Agnes Bernauer: deal index 0 is the base card; the triangle's
// columns 0 to 6 take their top cards at indices 1, 8, 14, 19, 23, 26 and 28; the
// reserve piles of Agnes Bernauer take 29 to 35. Seven Devils deals its reserve
// from 0 to 6 (6 on top), then the triangle with tops 7, 14, 20, 25, 29, 32, 34.
const std::vector<MoveCase> MOVE_CASES = {
    {"agnes sorel: building down in colour", "agnesSorel", {{0, "2C"}, {8, "6H"}, {14, "7S"}, {19, "7H"}, {23, "7D"}},
     {{"6H", "columns.2", REFUSED}, {"6H", "columns.3", MOVES}, {"6H", "columns.4", MOVES}}},
    {"agnes sorel: no move fills an empty column", "agnesSorel", {{0, "2D"}, {1, "QS"}, {8, "KC"}, {14, "6H"}},
     {{"QS", "columns.1", MOVES}, {"6H", "columns.0", REFUSED}, {"KC", "columns.0", REFUSED}}},
    {"agnes bernauer from a 5: an empty column takes a 4 only; a king goes onto an ace", "agnesBernauer",
     {{0, "5C"}, {1, "8H"}, {8, "9S"}, {14, "3D"}, {19, "4S"}, {26, "AS"}, {28, "KH"}},
     {{"8H", "columns.1", MOVES},
      {"3D", "columns.0", REFUSED},
      {"4S", "columns.0", MOVES},
      {"KH", "columns.5", MOVES}}},
    {"agnes bernauer from an ace: an empty column takes a king only", "agnesBernauer",
     {{0, "AH"}, {1, "8H"}, {8, "9S"}, {14, "QD"}, {19, "KS"}},
     {{"8H", "columns.1", MOVES}, {"QD", "columns.0", REFUSED}, {"KS", "columns.0", MOVES}}},
    {"agnes bernauer: the reserve gives to columns and foundations and takes nothing", "agnesBernauer",
     {{0, "5C"}, {23, "4S"}, {29, "3H"}, {30, "6C"}, {28, "TD"}},
     {{"3H", "columns.4", MOVES}, {"6C", "foundation2", MOVES}, {"TD", "slots0.1", REFUSED},
      {"TD", "slots0.2", REFUSED}}},
    {"seven devils: the reserve plays to the foundations only", "sevenDevils",
     {{5, "9D"}, {6, "2C"}, {7, "AC"}, {14, "3H"}},
     {{"2C", "columns.1", REFUSED},
      {"AC", "foundation2", MOVES},
      {"2C", "columns.0", REFUSED},
      {"2C", "foundation2", MOVES}},
     2},
    {"seven devils: single cards, any card into a space, two foundations a suit", "sevenDevils",
     {{7, "AH"}, {14, "3H"}, {20, "2S"}, {25, "4C"}, {29, "AH"}, {34, "QD"}},
     {{"2S", "columns.1", MOVES},
      {"3H", "columns.3", REFUSED},
      {"AH", "foundation0", MOVES},
      {"AH", "foundation4", MOVES},
      {"QD", "columns.0", MOVES}},
     2},
};

// The moves of a case build on each other, so a column may be emptied by one move and tried by the
// next. In the first case the 6 of hearts is refused by the black 7 and then goes from one red 7
// to the other. With a base of 5 the ranks run 5 up to king and on from ace to 4, so 4 is the
// highest and the one an empty column takes.
TEST_F(TriangleBuilderGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(TriangleBuilderGamesTest, TheFirstCardSetsTheBaseRankOfEveryFoundation)
{
    // The 7 of diamonds opens foundation 1, and the other three, still empty, must ask for a 7 as
    // well. So the 6 of spades is refused by the empty spade foundation, while the 8 of diamonds
    // follows the 7.
    for (const char *code : {"agnesSorel", "agnesBernauer"}) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code), DeckOrder::dealing({{0, "7D"}, {1, "8D"}, {8, "6S"}}));
        EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("7D"));
        EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7"));
        play({{"6S", "foundation3", REFUSED}, {"8D", "foundation1", MOVES}});
    }
}

TEST_F(TriangleBuilderGamesTest, AgnesSorelsStockDealsOneCardOntoEveryColumnOnce)
{
    // The 3 of diamonds empties column 0 onto its foundation; the stock fills it again.
    CardEngine *table = deal(QStringLiteral("agnesSorel"), DeckOrder::dealing({{0, "2D"}, {1, "3D"}}));
    play({{"3D", "foundation1", MOVES}});
    clickStock(1);
    // The base card and the 28 cards of the triangle leave 52 - 29 = 23 for the stock, and one
    // deal takes 7 of them.
    EXPECT_EQ(stockCount(), 16);
    // A face-up card is written with two characters, and a face-down one has a "#" in front.
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).size(), 2) << "one face-up card";
    EXPECT_EQ(driver->columns()->getPlaceholder(6).length(), 8);
    clickStock(2);
    ASSERT_EQ(stockCount(), 2);
    const int moves = table->moves;
    clickStock(1);
    // The last two cards reach columns 0 and 1 only. Column 1 started with 2 cards and got 4,
    // column 2 started with 3 and got 3, so both end with 6.
    EXPECT_EQ(stockCount(), 0);
    EXPECT_EQ(table->moves, moves + 1) << "the last two cards in one move";
    EXPECT_EQ(driver->columns()->getPlaceholder(1).length(), 6);
    EXPECT_EQ(driver->columns()->getPlaceholder(2).length(), 6);
    clickStock(1);
    EXPECT_EQ(table->moves, moves + 1) << "no redeal";
    // One undo brings both cards back, as they were dealt in one move.
    table->undo();
    EXPECT_EQ(stockCount(), 2);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(TriangleBuilderGamesTest, AgnesBernauersStockDealsOneCardOntoEveryReservePile)
{
    deal(QStringLiteral("agnesBernauer"));
    clickStock(2);
    // Here 29 cards go to the base and the triangle and 7 to the reserve, so the stock starts with
    // 16 and two deals of 7 leave 2.
    EXPECT_EQ(stockCount(), 2);
    for (int pile = 0; pile < 7; ++pile)
        EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(pile).length(), 3) << pile;
    clickStock(1);
    EXPECT_EQ(stockCount(), 0);
    // The short deal fills the reserve from the left: piles 0 and 1 get a fourth card and pile 2
    // stays at 3.
    EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(1).length(), 4);
    EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(2).length(), 3);
    EXPECT_FALSE(driver->card(driver->temporaryLine(0), 1)->showingBack());
}

} // namespace
