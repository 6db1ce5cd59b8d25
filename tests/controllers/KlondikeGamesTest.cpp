/*
 * Plays games of the Klondike family through their build rules, waste, turn-backs and layouts.
 * Most checks are tables whose rows go to helpers of the fixture; the deal of three is stepped
 * through by hand to reach its short last deal. Deal indices in the rows depend on the number of
 * columns, so the two must change together.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <array>

namespace {

using KlondikeGamesTest = RulesFixture;

// An empty column takes a run headed by a king, never a queen. The triangle's
// columns 0 to 3 take their top cards at these deal indices: column 0's ace
// goes up, column 1's queen stays out, column 3's queen goes onto column 2's
// king and that run goes into the space.
MoveCase kingsIntoSpaces(const char *code, std::array<int, 4> tops, int packs)
{
    // The indices in tops come from a deal in rows, each one card shorter than the last: seven
    // columns give 0, 7, 7 + 6 = 13 and 13 + 5 = 18, thirteen give 0, 13, 25 and 36. Column 0
    // holds a single card, so the ace's move empties it.
    return {code,
            code,
            {{tops[0], "AH"}, {tops[1], "QS"}, {tops[2], "KC"}, {tops[3], "QH"}},
            {{"AH", "foundation0", MOVES},
             {"QS", "columns.0", REFUSED},
             {"QH", "columns.2", MOVES},
             {"KC", "columns.0", MOVES}},
            packs};
}

// Seven columns take their top cards at deal indices 0, 7, 13, 18, 22, 25 and 27.
const std::vector<MoveCase> MOVE_CASES = {
    {"a red 6 goes on a black 7, not a red one; a black 6 on a red 7", "klondikeDeal1",
     {{0, "7C"}, {7, "6H"}, {13, "7D"}, {18, "6S"}},
     {{"6H", "columns.2", REFUSED}, {"6H", "columns.0", MOVES}, {"6S", "columns.2", MOVES}}},
    kingsIntoSpaces("klondikeDeal1", {0, 7, 13, 18}, 1),
    kingsIntoSpaces("klondikeFourDecks", {0, 13, 25, 36}, 4),
    kingsIntoSpaces("gargantua", {0, 9, 17, 24}, 2),
    kingsIntoSpaces("batsford", {0, 9, 17, 24}, 2),
    {"batsford: a lone king goes into a king slot, nothing onto it, no king with a card on it", "batsford",
     {{0, "KH"}, {9, "QS"}, {17, "KC"}, {24, "QD"}},
     {{"QS", "slots0.0", REFUSED},
      {"KH", "slots0.0", MOVES},
      {"QS", "slots0.0", REFUSED},
      {"QD", "columns.2", MOVES},
      {"KC", "slots0.1", REFUSED}},
     2},
    {"thumb and pouch: a 5 of hearts takes a 4 of spades, never the 4 of hearts", "thumbAndPouch",
     {{0, "5H"}, {7, "4H"}, {13, "4S"}},
     {{"4H", "columns.0", REFUSED}, {"4S", "columns.0", MOVES}}},
    {"thumb and pouch: a 5 of hearts takes a 4 of diamonds", "thumbAndPouch", {{0, "5H"}, {7, "4D"}},
     {{"4D", "columns.0", MOVES}}},
    {"thumb and pouch: a 5 of hearts takes a 4 of clubs", "thumbAndPouch", {{0, "5H"}, {7, "4C"}},
     {{"4C", "columns.0", MOVES}}},
    {"thumb and pouch: a run of changing suits moves; an empty column takes any card", "thumbAndPouch",
     {{0, "7D"}, {7, "6C"}, {13, "5H"}, {18, "8S"}, {22, "AS"}, {25, "QH"}},
     {{"6C", "columns.0", MOVES}, {"5H", "columns.0", MOVES}, {"7D", "columns.3", MOVES}, {"QH", "columns.0", MOVES}}},
    {"whitehead: a 4 of hearts takes a 3 of diamonds, not of clubs; that run stays", "whiteheadDeal1",
     {{0, "4H"}, {7, "3D"}, {13, "3C"}, {18, "5D"}},
     {{"3C", "columns.0", REFUSED}, {"3D", "columns.0", MOVES}, {"4H", "columns.3", REFUSED}}},
    {"whitehead: the run 4 and 3 of hearts moves onto a red 5", "whiteheadDeal1", {{0, "4H"}, {7, "3H"}, {18, "5D"}},
     {{"3H", "columns.0", MOVES}, {"4H", "columns.3", MOVES}}},
    {"whitehead: an empty column takes any card", "whiteheadDeal1", {{0, "AH"}, {7, "QS"}},
     {{"AH", "foundation0", MOVES}, {"QS", "columns.0", MOVES}}},
};

TEST_F(KlondikeGamesTest, BuildAndMoveRules)
{
    // The steps of a row share one table, so their order counts. In thumb and pouch the 7D carries
    // the 6C and 5H off column 0, and that space then takes the QH; in batsford the slot refuses
    // the QS both before and after it holds the KH.
    playCases(MOVE_CASES);
}

TEST_F(KlondikeGamesTest, WasteCardsPlayAndTheLastShortDealOfThreeTurnsBothCards)
{
    // The first click turns up deal indices 28, 29 and 30, the ace on top.
    CardEngine *table = deal(QStringLiteral("klondikeDeal3"), DeckOrder::dealing({{28, "2C"}, {29, "3C"}, {30, "AH"}}));
    driver->clickStock();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("2C 3C AH"));
    // With the ace gone 23 cards go round, 21 in the stock and 2 on the waste. As 23 = 7 x 3 + 2,
    // the second time round ends with a deal of two.
    play({{"AH", "foundation0", MOVES}});
    clickStock(7);
    ASSERT_EQ(stockCount(), 0);
    driver->clickStock(); // the empty stock's slot: the waste turns back
    ASSERT_EQ(stockCount(), 23);
    clickStock(7);
    ASSERT_EQ(stockCount(), 2);
    const int moves = table->moves;
    const int steps = table->undoArray.length();
    driver->clickStock();
    EXPECT_EQ(stockCount(), 0);
    EXPECT_EQ(wasteCount(), 23);
    EXPECT_EQ(table->moves, moves + 1) << "both cards in one move";
    EXPECT_EQ(table->undoArray.length(), steps + 1);
    // Index 21 is the lower of the two cards just dealt; were only the top one turned up, it would
    // show here.
    EXPECT_FALSE(driver->card(driver->waste(), 0, 21)->showingBack());
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(KlondikeGamesTest, TheWasteTurnsBackAsOftenAsTheGameAllows)
{
    // The third number is the stock after the deal: 52 - 28 = 24 for one pack on seven columns,
    // 104 - 45 = 59 for two packs on nine.
    const std::vector<StockCase> cases = {
        {"klondikeDeal1", -1, 24}, {"klondikeTwoDecks", -1, 59}, {"gargantua", 1, 59},         {"batsford", 0, 59},
        {"thumbAndPouch", 0, 24},  {"whiteheadDeal1", 0, 24},    {"whiteheadDeal3", 0, 24, 3},
    };
    for (const StockCase &row : cases)
        checkTurnBacks(row);
}

TEST_F(KlondikeGamesTest, ATurnBackIsUndoneAndRedoneAsOneStep)
{
    // Both rows repeat values from the table in the test above, so a change to either game belongs
    // in both places.
    for (const StockCase &row : {StockCase{"klondikeDeal1", -1, 24}, StockCase{"gargantua", 1, 59}})
        checkTurnBackUndoneAndRedone(row);
}

TEST_F(KlondikeGamesTest, TheLayoutGrowsWithThePacks)
{
    // Column counts follow from the text: 206 to 692 by 81 is six steps, so seven columns, and 141
    // to 1029 by 74 is twelve, so thirteen. Foundations number four to a pack; in the Klondike
    // rows more than eight need a second line at 193, and stock, waste and columns then sit 120
    // lower.
    const std::vector<LayoutCase> cases = {
        {"klondikeDeal1", "stock 206,73 | waste 287,73 | columns 206,193 to 692,193 by 81"
                          " | foundations 449,73 530,73 611,73 692,73"},
        {"klondikeTwoDecks", "stock 206,73 | waste 287,73 | columns 261,193 to 909,193 by 81"
                             " | foundations 398,73 479,73 560,73 641,73 722,73 803,73 884,73 965,73"},
        {"klondikeThreeDecks", "stock 206,193 | waste 287,193 | columns 180,313 to 990,313 by 81"
                               " | foundations 398,73 479,73 560,73 641,73 722,73 803,73 884,73 965,73"
                               " 560,193 641,193 722,193 803,193"},
        {"klondikeFourDecks", "stock 206,193 | waste 287,193 | columns 141,313 to 1029,313 by 74"
                              " | foundations 398,73 479,73 560,73 641,73 722,73 803,73 884,73 965,73"
                              " 398,193 479,193 560,193 641,193 722,193 803,193 884,193 965,193"},
        {"batsford", "stock 70,73 | waste 151,73 | columns 181,193 to 829,193 by 81 | slots0 70,193 70,300 70,407"
                     " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"gargantua", "stock 70,73 | waste 151,73 | columns 125,193 to 773,193 by 81"
                      " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
    };
    checkLayouts(cases);
}

} // namespace
