/*
 * Plays the pairing games Monte Carlo, Nestor and Vertical through the table driver and checks
 * piles, move counts, undo, losses and wins. Most rules stand as rows of data that fixture helpers
 * deal, click and compare; the other tests deal a table themselves and read its engine. Cases name
 * cards by deal index, so the expected piles hold only while each index lands where the layout
 * note puts it.
 */
#include "support/DeckOrder.h"
#include "support/RandomPlay.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <set>

namespace {

using MatchGamesTest = RulesFixture;

// Monte Carlo deals row r, pile k at index 5r + k and keeps index 25 on top of
// the stock. Nestor's column c has index 40 + c on top and its reserve holds
// indices 48 to 51; Vertical's fourth column has index 42 on top and its
// reserve indices 43 to 51.
const std::vector<ClickCase> CLICK_CASES = {
    {"monte carlo: equal ranks side by side pair", "monteCarlo", {{0, "5H"}, {1, "5S"}}, "5H 5S",
     {{"waste", "5S 5H"}, {"slots0.0", ""}, {"slots0.1", ""}}, 1},
    {"monte carlo: corner to corner", "monteCarlo", {{1, "5H"}, {5, "5S"}}, "5H 5S", {{"waste", "5S 5H"}}, 1},
    {"monte carlo: up and down", "monteCarlo", {{0, "5H"}, {5, "5S"}}, "5S 5H", {{"waste", "5S 5H"}}, 1},
    {"monte carlo: two piles apart do not pair", "monteCarlo", {{0, "5H"}, {2, "5S"}}, "5H 5S", {{"waste", ""}}, 0},
    {"monte carlo: the end of a row and the start of the next do not pair", "monteCarlo", {{4, "5H"}, {5, "5S"}},
     "5H 5S", {{"waste", ""}}, 0},
    {"monte carlo: neighbours of two ranks do not pair", "monteCarlo", {{0, "5H"}, {1, "6S"}}, "5H 6S",
     {{"waste", ""}}, 0},
    {"monte carlo: with a card pending the stock only drops it, though of its rank", "monteCarlo",
     {{0, "5H"}, {25, "5S"}}, "5H stock", {{"waste", ""}, {"slots0.0", "5H"}, {"slots4.4", "2C"}}, 0},
    {"monte carlo: a click on the stock with a full grid does nothing", "monteCarlo", {}, "stock",
     {{"waste", ""}}, 0},
    {"monte carlo: the stock closes the grid up and fills its end", "monteCarlo",
     {{6, "5H"}, {7, "5S"}, {8, "2D"}, {24, "9D"}, {25, "3D"}, {26, "4D"}}, "5H 5S stock",
     {{"slots1.0", "8S"}, {"slots1.1", "2D"}, {"slots4.2", "9D"}, {"slots4.3", "3D"}, {"slots4.4", "4D"}}, 2},
    {"nestor: two top cards of one rank pair", "nestor", {{40, "5H"}, {41, "5S"}}, "5H 5S",
     {{"waste", "5S 5H"}}, 1},
    {"nestor: a top card pairs with a reserve card", "nestor", {{40, "5H"}, {48, "5S"}}, "5S 5H",
     {{"waste", "5S 5H"}, {"slots0.0", ""}}, 1},
    {"nestor: a card under a column's top cannot be chosen", "nestor", {{32, "5H"}, {41, "5S"}}, "5H 5S 5S",
     {{"waste", ""}}, 0},
    {"nestor: two ranks do not pair", "nestor", {{40, "5H"}, {41, "6S"}}, "5H 6S", {{"waste", ""}}, 0},
    {"vertical: the fourth column's seventh card pairs with the last reserve card", "vertical",
     {{42, "5H"}, {51, "5S"}}, "5H 5S", {{"waste", "5S 5H"}}, 1},
};

// In the consolidation row the pair at indices 6 and 7 leaves slots1.1 and slots1.2 empty. Index 8
// then slides into slots1.1, index 24 goes back two places to slots4.2, and indices 25 and 26 from
// the stock fill slots4.3 and slots4.4. The pair and the stock click are the two moves.
TEST_F(MatchGamesTest, PairsOfOneRankAndTheConsolidation)
{
    playClickCases(CLICK_CASES);
}

// The fourth field of a row is clicked as preparation; the fifth is the move taken back and
// repeated. The consolidation needs a pair first, as the stock does nothing while the grid is
// full.
TEST_F(MatchGamesTest, EveryMoveIsUndoneAndRedoneWhole)
{
    checkRoundTrips({
        {"monte carlo: a pair", "monteCarlo", {{0, "5H"}, {6, "5S"}}, "", "5H 5S"},
        {"monte carlo: a consolidation", "monteCarlo", {{6, "5H"}, {7, "5S"}}, "5H 5S", "stock"},
        {"nestor: a pair", "nestor", {{40, "5H"}, {48, "5S"}}, "", "5H 5S"},
    });
}

TEST_F(MatchGamesTest, AConsolidationIsOneStepAndOneMoveWithAndWithoutAnimations)
{
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "with animations" : "without animations");
        CardEngine *table = deal(QStringLiteral("monteCarlo"), DeckOrder::dealing({{7, "5H"}, {13, "5S"}}));
        table->showAnimations = animations;
        clicks(QStringLiteral("5H 5S"));
        // Taken after the pair has gone, so the undo has to bring back the grid with its two gaps,
        // not the fresh deal.
        const QString before = driver->piles();
        const int moves = table->moves;
        clicks(QStringLiteral("stock"));
        EXPECT_EQ(table->moves, moves + 1);
        // The grid takes 25 of the 52 cards and leaves 27 on the stock; two of those fill the
        // gaps.
        EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 25);
        EXPECT_FALSE(driver->card(driver->temporaryLine(4), 4)->showingBack()) << "the stock's cards come face up";
        table->undo();
        driver->settle();
        EXPECT_EQ(driver->piles(), before);
    }
}

TEST_F(MatchGamesTest, NestorsColumnsHoldNoTwoCardsOfOneRankAndARestartDealsThemAgain)
{
    for (const char *code : {"nestor", "vertical"}) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::string(code) + " seed " + std::to_string(seed));
            std::optional<QList<CardRecord>> order;
            QString dealt;
            {
                // The shuffle object ends with this block, so the second deal below follows the
                // recorded order instead.
                RandomPlay shuffle(seed);
                CardEngine *table = deal(QString::fromLatin1(code));
                order = table->allCardsRandom;
                dealt = driver->piles();
            }
            const Line *columns = driver->columns();
            for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
                std::set<int> ranks;
                // insert gives false in second when the rank is already in the set: a 5 of hearts
                // and a 5 of spades in one column fail here.
                for (auto node = columns->getPlaceholder(pile).head(); node; node = node->next())
                    EXPECT_TRUE(ranks.insert(node->item->number).second) << "column " << pile;
            }
            deal(QString::fromLatin1(code), order);
            EXPECT_EQ(driver->piles(), dealt);
        }
    }
}

// The flag at the end of a row says whether the game is lost. A gap that a stock click can close
// or fill keeps Monte Carlo alive without a pair. Down to the left, slots0.1 touches slots1.0, so
// the two 2s count. In Nestor's last row the 5 of spades covers the 5 of hearts, which cannot be
// chosen there.
TEST_F(MatchGamesTest, LostWhenNoPairIsLeft)
{
    checkLossCases({
        {"monte carlo: a gap before a card", "monteCarlo", {{"slots0.0", "5H"}, {"slots1.1", "6S"}}, false},
        {"monte carlo: a gap and cards on the stock", "monteCarlo",
         {{"slots0.0", "5H"}, {"slots0.1", "6S"}, {"stock", "#7S"}}, false},
        {"monte carlo: neighbours of one rank", "monteCarlo", {{"slots0.0", "5H"}, {"slots0.1", "5S"}}, false},
        {"monte carlo: no pair", "monteCarlo", {{"slots0.0", "5H"}, {"slots0.1", "6S"}}, true},
        {"monte carlo: corner to corner down to the left", "monteCarlo",
         {{"slots0.0", "AH"}, {"slots0.1", "2H"}, {"slots0.2", "3H"}, {"slots0.3", "4H"}, {"slots0.4", "5H"},
          {"slots1.0", "2S"}},
         false},
        {"monte carlo: no pair across two rows", "monteCarlo",
         {{"slots0.0", "AH"}, {"slots0.1", "2H"}, {"slots0.2", "3H"}, {"slots0.3", "4H"}, {"slots0.4", "5H"},
          {"slots1.0", "7S"}},
         true},
        {"nestor: a column's top card and a reserve card", "nestor", {{"columns.0", "5H"}, {"slots0.3", "5S"}},
         false},
        {"nestor: a pair in one column", "nestor", {{"columns.0", "5H 5S"}}, true},
    });
}

// Monte Carlo has to be the last row, because the stock click after the wins goes to the table
// dealt last.
TEST_F(MatchGamesTest, TheLastPairWinsOnceAndThenTheStockDoesNothing)
{
    checkWins({
        {"nestor", {{"columns.7", "5H"}, {"slots0.0", "5S"}}, "5H 5S"},
        {"monteCarlo", {{"slots2.2", "5H"}, {"slots3.3", "5S"}}, "5H 5S"},
    });
    const int moves = engine->moves;
    driver->clickStock(); // Monte Carlo's, the last table dealt
    EXPECT_EQ(engine->moves, moves);
}

} // namespace
