/*
 * Checks two accordion games in which a pile goes onto one that lies one or three places earlier
 * and matches it in suit or rank. Places run on across rows of thirteen, so the end of one row
 * neighbours the start of the next. After a pairing the later piles close the gap. The tests feed
 * tables of prepared deals and click strings to shared helpers, which compare the piles, score,
 * undo, win and loss.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

using AccordionGamesTest = RulesFixture;

// The deal-all game deals index i to place i, row i / 13 ("slots" line), slot
// i mod 13. The deal-during-game game deals places 0 and 1 and keeps index 2
// on top of the stock.
const std::vector<ClickCase> CLICK_CASES = {
    {"the last place of row 0 and the first of row 1 pair; the next pile moves up", "accordionDealAll",
     {{12, "5H"}, {13, "5S"}, {14, "2D"}, {51, "3D"}}, "5S 5H",
     {{"slots0.12", "5H 5S"}, {"slots1.0", "2D"}, {"slots3.11", "3D"}, {"slots3.12", ""}}, 1},
    {"places 10 and 13, three apart, pair", "accordionDealAll", {{10, "5H"}, {11, "AC"}, {13, "9H"}, {14, "2D"}},
     "5H 9H", {{"slots0.10", "5H 9H"}, {"slots0.11", "AC"}, {"slots1.0", "2D"}}, 1},
    {"places 12 and 15 pair", "accordionDealAll", {{12, "5H"}, {15, "5C"}}, "5H 5C", {{"slots0.12", "5H 5C"}}, 1},
    {"places 6 and 17 are 11 apart and never pair", "accordionDealAll", {{6, "5H"}, {17, "5S"}}, "5H 5S",
     {{"slots0.6", "5H"}, {"slots1.4", "5S"}}, 0},
    {"two places apart never pair", "accordionDealAll", {{0, "5H"}, {2, "5S"}}, "5H 5S", {{"slots0.0", "5H"}}, 0},
    {"rows 0 and 2 never pair", "accordionDealAll", {{0, "5H"}, {26, "5S"}}, "5S 5H", {{"slots0.0", "5H"}}, 0},
    {"neighbours of other suits and ranks do not pair", "accordionDealAll", {{0, "5H"}, {1, "6S"}}, "5H 6S",
     {{"slots0.0", "5H"}}, 0},
    {"the pile at place 5 goes onto place 2 and the piles from place 6 move up", "accordionDealAll",
     {{0, "AC"}, {1, "2C"}, {2, "5H"}, {3, "3C"}, {4, "4C"}, {5, "5S"}, {6, "6D"}, {7, "7D"}}, "5S 5H",
     {{"slots0.0", "AC"},
      {"slots0.1", "2C"},
      {"slots0.2", "5H 5S"},
      {"slots0.3", "3C"},
      {"slots0.4", "4C"},
      {"slots0.5", "6D"},
      {"slots0.6", "7D"}},
     1},
    {"a card from the stock goes into the place after the last pile", "accordionDealDuringGame",
     {{0, "5H"}, {1, "9C"}, {2, "3D"}}, "stock", {{"slots0.2", "3D"}}, 1},
    {"wherever the rows end", "accordionDealDuringGame", {{0, "5H"}, {1, "5S"}, {2, "3D"}}, "5S 5H stock",
     {{"slots0.0", "5H 5S"}, {"slots0.1", "3D"}, {"slots0.2", ""}}, 2},
    {"with a card pending the stock only drops it", "accordionDealDuringGame", {{0, "5H"}, {1, "9C"}, {2, "3D"}},
     "5H stock", {{"slots0.2", ""}}, 0},
};

TEST_F(AccordionGamesTest, PilesGoOntoAMatchOneOrThreePlacesBeforeAndTheRowsCloseUp)
{
    // In the first case place 13 goes onto place 12. The two at place 14 then moves to 13, written
    // slots1.0, and the three at place 51 moves to 50, which is 3 * 13 + 11 and so slots3.11,
    // leaving slots3.12 empty.
    playClickCases(CLICK_CASES);
}

TEST_F(AccordionGamesTest, EachPairingScoresOneAndIsUndoneWithEveryShiftedPile)
{
    CardEngine *table = deal(QStringLiteral("accordionDealAll"), DeckOrder::dealing({{12, "5H"}, {13, "5S"}}));
    EXPECT_EQ(table->score, 0);
    // The earlier pile is clicked first here, the reverse of the first click case; the pair forms
    // in either order.
    clicks(QStringLiteral("5H 5S"));
    EXPECT_EQ(table->score, 1);
    // Undo has to restore more than the two paired piles, since a pairing shifts those behind it
    // as well.
    checkRoundTrips({
        {"a pairing across two rows", "accordionDealAll", {{12, "5H"}, {13, "5S"}}, "", "5H 5S"},
        {"a card from the stock", "accordionDealDuringGame", {}, "", "stock"},
    });
}

TEST_F(AccordionGamesTest, TheEmptyStockDealsNothing)
{
    CardEngine *table = deal(QStringLiteral("accordionDealDuringGame"));
    // Two of the 52 cards are dealt at the start, so 50 clicks use up the stock; the assertion
    // confirms this before the extra click is tried.
    for (int card = 0; card < 50; ++card)
        driver->clickStock();
    ASSERT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    const QString before = driver->piles();
    const int moves = table->moves;
    driver->clickStock();
    // The click on the spent stock neither brings cards back nor counts as a move.
    EXPECT_EQ(driver->piles(), before);
    EXPECT_EQ(table->moves, moves);
}

TEST_F(AccordionGamesTest, WonWhenTheFirstPlaceHoldsEveryCard)
{
    // Two spades side by side are left, and pairing them gathers everything on place 0.
    checkWins({{"accordionDealAll", {{"slots0.0", "QS"}, {"slots0.1", "KS"}}, "KS QS", 0, "slots0.0"}}, 51);
}

TEST_F(AccordionGamesTest, LostWhenTheStockIsSpentAndNoPileMatchesOneOrThreePlacesBack)
{
    // A loss needs both conditions at once. The two of spades matches the queen one place back by
    // suit, and the nine of spades at place 3 matches her three places back, so those tables go
    // on. The last has no match, but a single card on the stock keeps it alive.
    checkLossCases({
        {"no match", "accordionDealAll", {{"slots0.0", "QS"}, {"slots0.1", "2H"}, {"slots0.2", "3D"}}, true, 0,
         "slots0.0"},
        {"a match one place back", "accordionDealAll", {{"slots0.0", "QS"}, {"slots0.1", "2S"}}, false, 0,
         "slots0.0"},
        {"a match three places back", "accordionDealAll",
         {{"slots0.0", "QS"}, {"slots0.1", "2H"}, {"slots0.2", "3D"}, {"slots0.3", "9S"}}, false, 0, "slots0.0"},
        {"no match, but cards on the stock", "accordionDealDuringGame",
         {{"slots0.0", "QS"}, {"slots0.1", "2H"}, {"stock", "#4C"}}, false, 0, "slots0.0"},
    });
}

} // namespace
