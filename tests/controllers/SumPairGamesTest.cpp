/*
 * Checks three solitaire games in which cards leave in pairs of a fixed sum: 13 in Pyramid and
 * Thirteens, where a king leaves alone, and 14 in Fourteen Out. Most checks are tables of rows
 * handed to the fixture, each naming a game code, the cards to place and the clicks to make. Rows
 * with numbers as keys name deal indices, while rows with keys such as "slots6.0" lay out a
 * position directly, leaving the other piles of the layout empty. Cards that leave go to the
 * waste, so its text shows which pairs went and in what order. Pyramid's stock and its redeals are
 * followed step by step in tests of their own.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

class SumPairGamesTest : public RulesFixture
{
protected:
    // Reads the stock's only pile, number 0.
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
};

// Pyramid deals row r, pile k at index r(r+1)/2 + k (row 6 from 21), index 28
// onto tableau pile 0 and keeps index 29 on top of the stock. Thirteens deals
// its rows from index 0 and keeps index 10 on top of the stock. Fourteen Out
// deals round the six fans of line 0, then of line 1: the top cards of line 0
// are indices 48 to 51, 40 and 41, those of line 1 indices 42 to 47. A later
// index is drawn in front of an earlier one.
const std::vector<ClickCase> CLICK_CASES = {
    {"pyramid: two free cards adding up to 13 leave, the front one first", "pyramid", {{21, "5H"}, {22, "8S"}},
     "5H 8S", {{"waste", "8S 5H"}, {"slots6.0", ""}, {"slots6.1", ""}}, 1},
    {"pyramid: a covered card cannot be chosen", "pyramid", {{15, "5H"}, {21, "8S"}}, "5H 8S 8S",
     {{"waste", ""}, {"slots5.0", "5H"}}, 0},
    {"pyramid: ranks adding up to 12 stay", "pyramid", {{21, "5H"}, {22, "7S"}}, "5H 7S", {{"waste", ""}}, 0},
    {"pyramid: a free king leaves with one click", "pyramid", {{21, "KH"}}, "KH", {{"waste", "KH"}}, 1},
    {"pyramid: a king freed by a pair leaves with one click", "pyramid", {{15, "KH"}, {21, "5H"}, {22, "8S"}},
     "5H 8S KH", {{"waste", "8S 5H KH"}}, 2},
    {"pyramid: a tableau card pairs with a free pyramid card", "pyramid", {{28, "8D"}, {21, "5H"}}, "8D 5H",
     {{"waste", "8D 5H"}, {"columns.0", ""}}, 1},
    {"pyramid: a king turned onto tableau pile 0 leaves with one click", "pyramid", {{28, "2D"}, {29, "KD"}},
     "stock KD", {{"waste", "KD"}, {"columns.0", ""}, {"columns.1", "2D"}}, 2},
    {"pyramid: with a card pending the stock only drops it, though they add up to 13", "pyramid",
     {{21, "5H"}, {28, "2D"}, {29, "8C"}}, "5H stock", {{"waste", ""}, {"columns.0", "2D"}, {"columns.1", ""}}, 0},
    {"pyramid: with tableau pile 0 emptied by a pair, the stock fills it and leaves pile 1", "pyramid",
     {{21, "5H"}, {28, "2D"}, {29, "3C"}, {30, "8C"}, {31, "4C"}}, "stock stock 8C 5H stock",
     {{"columns.0", "4C"}, {"columns.1", "2D 3C"}, {"waste", "8C 5H"}}, 4},
    {"thirteens: a pair leaves and the stock refills both piles in reading order", "thirteens",
     {{0, "6H"}, {3, "7S"}, {10, "2C"}, {11, "3C"}}, "6H 7S",
     {{"waste", "7S 6H"}, {"slots0.0", "2C"}, {"slots0.3", "3C"}}, 1},
    {"thirteens: a king leaves alone and its pile is refilled", "thirteens", {{2, "KH"}, {10, "2C"}}, "KH",
     {{"waste", "KH"}, {"slots0.2", "2C"}}, 1},
    {"thirteens: ranks adding up to 14 stay", "thirteens", {{0, "6H"}, {1, "8S"}}, "6H 8S", {{"waste", ""}}, 0},
    {"fourteen out: two sevens pair", "fourteenOut", {{48, "7H"}, {42, "7S"}}, "7H 7S", {{"waste", "7H 7S"}}, 1},
    {"fourteen out: an ace pairs with a king", "fourteenOut", {{48, "AH"}, {42, "KS"}}, "AH KS",
     {{"waste", "AH KS"}}, 1},
    {"fourteen out: a king does not leave alone", "fourteenOut", {{48, "KH"}}, "KH KH", {{"waste", ""}}, 0},
    {"fourteen out: a six and a seven stay", "fourteenOut", {{48, "6H"}, {42, "7S"}}, "6H 7S", {{"waste", ""}}, 0},
    {"fourteen out: a card under a fan's top cannot be chosen", "fourteenOut", {{36, "7H"}, {42, "7S"}},
     "7H 7S 7S", {{"waste", ""}, {"slots1.0", "6S 7C 8D 7S"}}, 0},
};

// The last number in a row is the expected move count, in which choosing a first card does not
// figure. In the row "stock stock 8C 5H stock" the 2 of diamonds starts on tableau pile 0; two
// turns push it and the 3 of clubs over to pile 1 and bring up the 8 of clubs. The 8 and the 5
// leave, so the last turn finds pile 0 empty, puts the 4 of clubs there and moves nothing to pile
// 1. That makes three turns and one pair, 4 moves.
TEST_F(SumPairGamesTest, PairsKingsAndTheStock)
{
    playClickCases(CLICK_CASES);
}

// The fourth field holds clicks that prepare the table, and the fifth the one move to be undone
// and redone. For the tableau pair, the two stock turns bring up index 30, the 8 of clubs, since
// index 28 is dealt to pile 0 and index 29 goes there first. A refill belongs to the move that
// caused it.
TEST_F(SumPairGamesTest, EveryMoveIsUndoneAndRedoneWhole)
{
    checkRoundTrips({
        {"pyramid: a pair", "pyramid", {{21, "5H"}, {22, "8S"}}, "", "5H 8S"},
        {"pyramid: a king alone", "pyramid", {{21, "KH"}}, "", "KH"},
        {"pyramid: a pair of a tableau and a pyramid card", "pyramid", {{21, "5H"}, {30, "8C"}}, "stock stock",
         "8C 5H"},
        {"pyramid: a stock turn", "pyramid", {}, "stock", "stock"},
        {"thirteens: a pair and its refill", "thirteens", {{0, "6H"}, {3, "7S"}}, "", "6H 7S"},
        {"thirteens: a king and its refill", "thirteens", {{2, "KH"}}, "", "KH"},
        {"fourteen out: a pair", "fourteenOut", {{48, "7H"}, {42, "7S"}}, "", "7H 7S"},
    });
}

// A player may go through the whole stock before pairing anything: the empty
// stock still turns tableau pile 1 back, twice, each turn back undone whole.
TEST_F(SumPairGamesTest, PyramidsSecondTableauPileTurnsBackTwice)
{
    CardEngine *table = deal(QStringLiteral("pyramid"));
    // Passes 0 and 1 each end in a turn back; pass 2 finds both spent and checks that the click
    // does nothing.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        while (stockCount() > 0)
            driver->clickStock();
        // No pair is made on the way, so nothing may have left for the waste; a card missing here
        // would spoil the counts below.
        ASSERT_EQ(driver->waste()->getPlaceholder(0).length(), 0);
        // The text counts down from "Redeals: 2" and is empty, not "Redeals: 0", once none is
        // left.
        EXPECT_EQ(stockInfoText(), pass < 2 ? QStringLiteral("Redeals: %1").arg(2 - pass) : QString());
        const QString before = driver->piles();
        const QString pileOne = pileText(QStringLiteral("columns.1"));
        const int moves = table->moves;
        driver->clickStock();
        if (pass == 2) {
            EXPECT_EQ(driver->piles(), before) << "no third turn back";
            EXPECT_EQ(table->moves, moves);
            break;
        }
        // Pyramid deals 28 cards to the rows and one to tableau pile 0, so 52 - 29 = 23 go through
        // the stock. Pile 0 keeps its card during a turn back, which is why the count is 23 each
        // time.
        ASSERT_EQ(stockCount(), 23);
        EXPECT_EQ(table->moves, moves + 1);
        QStringList reversed;
        // Turning the pile over reverses it and hides the faces: "2D 3C" becomes "#3C #2D", with
        // the 2, which reached the pile first, now on top to be dealt first again.
        for (const QString &card : pileOne.split(QLatin1Char(' ')))
            reversed.prepend(QLatin1Char('#') + card);
        EXPECT_EQ(pileText(QStringLiteral("stock")), reversed.join(QLatin1Char(' '))) << "the earliest card on top";
        EXPECT_EQ(pileText(QStringLiteral("columns.1")), QString());
        const QString after = driver->piles();
        const QString info = stockInfoText();
        EXPECT_EQ(info, pass == 0 ? QStringLiteral("Redeals: 1") : QString());
        table->undo();
        EXPECT_EQ(driver->piles(), before);
        EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: %1").arg(2 - pass));
        // The redo also leaves the table turned back, which the next pass needs to run through the
        // stock again.
        table->redo();
        EXPECT_EQ(driver->piles(), after);
        EXPECT_EQ(stockInfoText(), info);
    }
}

// A redeal turns tableau pile 1 back onto the stock: with that pile empty it
// would only spend a redeal and count a move.
TEST_F(SumPairGamesTest, PyramidOffersNoRedealWithNothingToTurnBack)
{
    // Both rounds start with an empty stock and two redeals unused, and differ only in whether
    // tableau pile 1 holds a card.
    for (const bool cardToTurnBack : {false, true}) {
        SCOPED_TRACE(cardToTurnBack ? "a card on tableau pile 1" : "tableau pile 1 empty");
        CardEngine *table = deal(QStringLiteral("pyramid"));
        std::map<QString, QString> position = {{"columns.0", "QH"}, {"slots6.0", "2H"}};
        if (cardToTurnBack)
            position[QStringLiteral("columns.1")] = QStringLiteral("5C");
        lay(position);
        const QString laid = driver->piles();
        driver->clickStock();
        driver->settle();
        // The 5 of clubs goes back to the stock as one move and uses up one redeal. Without it the
        // click changes neither the piles, the counter nor the redeal text.
        EXPECT_EQ(table->moves, cardToTurnBack ? 1 : 0);
        EXPECT_EQ(stockCount(), cardToTurnBack ? 1 : 0);
        EXPECT_EQ(stockInfoText(), cardToTurnBack ? QStringLiteral("Redeals: 1") : QStringLiteral("Redeals: 2"));
        EXPECT_EQ(driver->piles() == laid, !cardToTurnBack);
    }
}

// The flag says whether the position is lost, and the number after it, given for Pyramid, how many
// of the two redeals are used. A queen and a two make 14, so they are lost with both used. With
// one used, the queen on pile 1 can still be turned back, but on pile 0 it cannot. A card in row
// 5, pile 2 lies under piles 2 and 3 of row 6: with those empty the 4 pairs with the 9, and with a
// 2 and a 3 there it is covered and no other pair makes 13.
TEST_F(SumPairGamesTest, LostWhenNoPairNorKingIsLeft)
{
    checkLossCases({
        {"pyramid: a lone king on tableau pile 1", "pyramid", {{"columns.1", "KH"}, {"slots6.0", "2H"}}, false, 2},
        {"pyramid: a queen and a two", "pyramid", {{"columns.1", "QH"}, {"slots6.0", "2H"}}, true, 2},
        {"pyramid: a redeal left", "pyramid", {{"columns.1", "QH"}, {"slots6.0", "2H"}}, false, 1},
        {"pyramid: a redeal left with nothing to turn back", "pyramid", {{"columns.0", "QH"}, {"slots6.0", "2H"}},
         true, 1},
        {"pyramid: cards on the stock", "pyramid", {{"stock", "#QH"}, {"slots6.0", "2H"}}, false, 2},
        {"pyramid: a freed card in row 5 and its partner", "pyramid", {{"slots5.2", "4H"}, {"slots6.6", "9C"}},
         false, 2},
        {"pyramid: a freed card in row 5 and no partner", "pyramid", {{"slots5.2", "4H"}, {"slots6.6", "8C"}}, true,
         2},
        {"pyramid: a covered partner does not count", "pyramid",
         {{"slots5.2", "4H"}, {"slots6.2", "2C"}, {"slots6.3", "3C"}, {"slots6.6", "9C"}}, true, 2},
        {"pyramid: the two tableau tops", "pyramid", {{"columns.0", "6D"}, {"columns.1", "7D"}}, false, 2},
        {"thirteens: a king", "thirteens", {{"slots1.4", "KD"}, {"slots0.0", "2D"}}, false},
        {"thirteens: a pair in the last piles", "thirteens", {{"slots1.3", "4D"}, {"slots1.4", "9D"}}, false},
        {"thirteens: no pair", "thirteens", {{"slots0.0", "4D"}, {"slots1.4", "8D"}}, true},
        {"fourteen out: a pair", "fourteenOut", {{"slots0.0", "AD"}, {"slots1.5", "KD"}}, false},
        {"fourteen out: no pair on top", "fourteenOut", {{"slots0.0", "AD KD"}, {"slots1.5", "2D"}}, true},
    });
}

// Each position is one play away from the end: 5 + 8 = 13 for Pyramid and Thirteens, a lone king
// for Pyramid, and 6 + 8 = 14 for Fourteen Out. The Pyramid rows have both redeals used.
TEST_F(SumPairGamesTest, TheLastPairWinsOnce)
{
    checkWins({
        {"pyramid", {{"slots6.0", "5H"}, {"slots6.1", "8S"}}, "5H 8S", 2},
        {"pyramid", {{"columns.1", "KS"}}, "KS", 2},
        {"thirteens", {{"slots0.0", "5H"}, {"slots1.1", "8S"}}, "5H 8S"},
        {"fourteenOut", {{"slots0.0", "6H"}, {"slots1.1", "8S"}}, "6H 8S"},
    });
}

} // namespace
