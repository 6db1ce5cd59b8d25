#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

using FortyThievesGamesTest = RulesFixture;

// Deal indices: rows round the columns, index i on column i mod the number of
// columns, so that column c of ten holds c, c + 10, c + 20 and c + 30 (its top
// card); Maria's nine columns take c + 27 on top, Limited's twelve c + 24,
// Indian's ten c + 20 over c + 10 over the face-down c. Lucas deals its aces
// at 0 to 7 and index i from 8 to 46 on column i mod 13: columns 0 to 7 are
// topped by 39 to 46, columns 8 to 12 by 34 to 38. Deuces deals its 2s at 0 to
// 7 and index i from 8 to 17 on column i - 8; Square deals index i of 0 to 11
// on column i. The stock's top card is the next index. Cards the rigging puts
// first are named at the first indices, where it leaves every other card.

// Column 9 holds the hearts from the ace (on top) to the 4 and empties onto the foundation.
const std::map<int, QString> EMPTY_COLUMN_NINE = {{39, "AH"}, {29, "2H"}, {19, "3H"}, {9, "4H"}};
const Steps EMPTYING_COLUMN_NINE = eachOnto(QStringLiteral("AH 2H 3H 4H"), QStringLiteral("foundation0"));

const std::map<int, QString> LUCAS_ACES = {{0, "AH"}, {1, "AD"}, {2, "AC"}, {3, "AS"},
                                           {4, "AH"}, {5, "AD"}, {6, "AC"}, {7, "AS"}};
const std::map<int, QString> DEUCES_TWOS = {{0, "2H"}, {1, "2D"}, {2, "2C"}, {3, "2S"},
                                            {4, "2H"}, {5, "2D"}, {6, "2C"}, {7, "2S"}};

const std::vector<MoveCase> MOVE_CASES = {
    {"forty thieves: single cards only until a column is empty; then a run of two goes onto a card, not into the "
     "space, unless it is its whole column",
     "fortyThieves",
     DeckOrder::with(EMPTY_COLUMN_NINE,
                     {{30, "5S"}, {20, "6S"}, {31, "7S"}, {32, "AD"}, {22, "2D"}, {12, "8C"}, {2, "9C"},
                      {33, "6D"}, {34, "5D"}}),
     join({{{"6S", "columns.1", REFUSED}, {"5D", "columns.3", MOVES}},
           EMPTYING_COLUMN_NINE,
           {{"6S", "columns.9", REFUSED}, {"6S", "columns.1", MOVES}},
           eachOnto(QStringLiteral("AD 2D"), QStringLiteral("foundation1")),
           {{"9C", "columns.9", MOVES}}}),
     2},
    {"forty thieves: in suit only", "fortyThieves", {{30, "6H"}, {31, "7D"}, {32, "7H"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", MOVES}}, 2},
    {"ali baba: a run of any length moves with no space on the table, onto a card or into an empty column",
     "aliBaba", DeckOrder::with(EMPTY_COLUMN_NINE, {{10, "7S"}, {20, "6S"}, {30, "5S"}, {31, "8S"}}),
     join({{{"7S", "columns.1", MOVES}}, EMPTYING_COLUMN_NINE, {{"8S", "columns.9", MOVES}}}), 2},
    {"forty and eight: in suit over eight columns", "fortyAndEight", {{32, "6H"}, {39, "7H"}},
     {{"6H", "columns.7", MOVES}}, 2},
    {"streets: alternating colours", "streets", {{30, "6H"}, {31, "7D"}, {32, "7C"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", MOVES}}, 2},
    {"indian: onto a card of any other suit, never the same", "indian", {{20, "6H"}, {21, "5H"}, {22, "5C"}},
     {{"5H", "columns.0", REFUSED}, {"5C", "columns.0", MOVES}}, 2},
    {"maria: alternating colours over nine columns", "maria", {{27, "6H"}, {28, "7D"}, {29, "7C"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", MOVES}}, 2},
    {"lucas: in suit over thirteen columns", "lucas",
     DeckOrder::with(LUCAS_ACES, {{39, "6H"}, {40, "7D"}, {34, "7H"}}),
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.8", MOVES}}, 2},
    {"limited: in suit over twelve columns", "limited", {{24, "6S"}, {35, "7S"}}, {{"6S", "columns.11", MOVES}}, 2},
    {"rank and file: a run of any length moves with no space on the table", "rankAndFile",
     {{30, "6H"}, {31, "5S"}, {32, "7C"}}, {{"5S", "columns.0", MOVES}, {"6H", "columns.2", MOVES}}, 2},
    {"number ten: the two face-up cards move as a run", "numberTen", {{20, "7D"}, {30, "6S"}, {31, "8C"}},
     {{"7D", "columns.1", MOVES}}, 2},
    {"deuces: in suit, a king onto an ace", "deuces",
     DeckOrder::with(DEUCES_TWOS, {{8, "KH"}, {9, "AH"}, {10, "KS"}, {11, "QS"}, {18, "JD"}}),
     {{"QS", "columns.0", REFUSED}, {"KH", "columns.1", MOVES}, {"QS", "columns.2", MOVES}}, 2},
};

TEST_F(FortyThievesGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(FortyThievesGamesTest, IndianTurnsAColumnsLastCardUpInTheMoveThatUncoversIt)
{
    // Column 3: the king of clubs face down under the 9 of diamonds and the 8 of spades.
    CardEngine *table = deal(QStringLiteral("indian"), DeckOrder::dealing({{3, "KC"}, {13, "9D"}, {23, "8S"},
                                                                           {24, "TC"}, {25, "9H"}}, 2));
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QStringLiteral("#KC 9D 8S"));
    play({{"8S", "columns.5", MOVES}, {"9D", "columns.4", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QStringLiteral("KC"));
    EXPECT_EQ(table->undoArray.length(), 2);
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QStringLiteral("#KC 9D"));
    EXPECT_EQ(pileText(QStringLiteral("columns.4")).right(2), QStringLiteral("TC"));
}

TEST_F(FortyThievesGamesTest, BlindPatienceTurnsACardOnlyWhenItIsClickedAsAMoveOfItsOwn)
{
    CardEngine *table = deal(QStringLiteral("blindPatience"), DeckOrder::dealing({{30, "QS"}, {31, "8D"}, {40, "KH"}}, 2));
    Card *queen = driver->card(driver->columns(), 0);
    ASSERT_TRUE(queen->showingBack());
    driver->click(queen);
    EXPECT_FALSE(queen->showingBack());
    EXPECT_EQ(table->moves, 1);
    EXPECT_EQ(table->undoArray.length(), 1);
    table->undo();
    EXPECT_TRUE(queen->showingBack()) << "undone on its own";
    table->redo();
    EXPECT_FALSE(queen->showingBack());

    // A king goes onto the face-down 8; moving the queen off leaves the card under it face down.
    driver->clickStock();
    play({{"KH", "columns.1", MOVES}, {"QS", "columns.1", MOVES}});
    EXPECT_TRUE(pileText(QStringLiteral("columns.1")).endsWith(QStringLiteral("#8D KH QS")));
    for (Card *card : driver->columns()->getPlaceholder(0).toVector())
        EXPECT_TRUE(card->showingBack());
    EXPECT_EQ(driver->columns()->getPlaceholder(0).length(), 3);
}

TEST_F(FortyThievesGamesTest, DeucesFoundationsRunFromTheTwoThroughTheKingToTheAce)
{
    // The ace of hearts tops column 0; the stock gives the 3 to the king of hearts in turn.
    std::map<int, QString> dealt = DeckOrder::with(DEUCES_TWOS, {{8, "AH"}});
    const QStringList hearts = QStringLiteral("3H 4H 5H 6H 7H 8H 9H TH JH QH KH").split(QLatin1Char(' '));
    for (int index = 0; index < hearts.size(); ++index)
        dealt[18 + index] = hearts.at(index);
    CardEngine *table = deal(QStringLiteral("deuces"), DeckOrder::dealing(dealt, 2));
    play({{"AH", "foundation0", REFUSED}});
    for (const QString &heart : hearts) {
        driver->clickStock();
        play({{heart, "foundation0", MOVES}});
    }
    play({{"AH", "foundation0", MOVES}});
    EXPECT_EQ(driver->foundation(0)->getPlaceholder(0).length(), 13);
    EXPECT_EQ(table->score, 8 + 12);
}

TEST_F(FortyThievesGamesTest, AnEmptiedDeucesColumnIsRefilledFromTheWasteOrTheStockInTheSameStep)
{
    struct RefillCase
    {
        const char *code;
        std::map<int, QString> dealt;
        // Stock clicks before the move.
        int clicks;
        const char *refill;
        int stockAfter;
    };
    // The 5 of spades leaves column 0 for the 6 of spades on column 1.
    const std::vector<RefillCase> cases = {
        {"deuces", DeckOrder::with(DEUCES_TWOS, {{8, "5S"}, {9, "6S"}, {18, "JD"}}), 0, "JD", 85},
        {"deuces", DeckOrder::with(DEUCES_TWOS, {{8, "5S"}, {9, "6S"}, {18, "JD"}, {19, "9C"}}), 1, "JD", 85},
        {"square", {{0, "5S"}, {1, "6S"}, {12, "JD"}}, 0, "JD", 91},
    };
    for (const RefillCase &row : cases) {
        SCOPED_TRACE(row.code + std::string(row.clicks ? " from the waste" : " from the stock"));
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt, 2));
        clickStock(row.clicks);
        const QString before = driver->piles();
        const int steps = table->undoArray.length();
        play({{"5S", "columns.1", MOVES}});
        EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString::fromLatin1(row.refill));
        EXPECT_EQ(stockCount(), row.stockAfter);
        EXPECT_EQ(wasteCount(), 0);
        EXPECT_EQ(table->undoArray.length(), steps + 1) << "the refill joins the move's step";
        checkUndoAndRedoOfTheLastStep(before);
    }
}

TEST_F(FortyThievesGamesTest, WithStockAndWasteSpentADeucesColumnStaysEmpty)
{
    CardEngine *table = deal(QStringLiteral("square"), DeckOrder::dealing({{0, "5S"}, {1, "6S"}}, 2));
    // Set the stock aside: its cards on the last foundation, out of play.
    for (Card *card : driver->stock()->getPlaceholder(0).toVector()) {
        driver->stock()->removeCards({card});
        driver->foundation(7)->addCard(card, 0, false, -1, true, false);
    }
    driver->settle();
    play({{"5S", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString());
    play({{"5S", "columns.0", REFUSED}});
    const int moves = table->moves;
    driver->clickStock();
    EXPECT_EQ(table->moves, moves);
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString());
}

TEST_F(FortyThievesGamesTest, TheStockIsGoneThroughOnce)
{
    const std::vector<StockCase> cases = {
        {"aliBaba", 0, 64}, {"fortyAndEight", 0, 64}, {"fortyThieves", 0, 64}, {"streets", 0, 64},
        {"indian", 0, 74},  {"blindPatience", 0, 64}, {"maria", 0, 68},        {"midshipman", 0, 68},
        {"lucas", 0, 57},   {"limited", 0, 68},       {"rankAndFile", 0, 64},  {"numberTen", 0, 64},
        {"deuces", 0, 86},  {"square", 0, 92},
    };
    for (const StockCase &row : cases)
        checkTurnBacks(row);
}

TEST_F(FortyThievesGamesTest, TheColumnsStandBelowTheStockTheWasteAndTheEightFoundations)
{
    checkLayouts({
        {"fortyThieves",
         "stock 70,73 | waste 151,73 | columns 84,193 to 813,193 by 81"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"fortyAndEight",
         "stock 70,73 | waste 151,73 | columns 166,193 to 733,193 by 81"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"maria",
         "stock 70,73 | waste 151,73 | columns 125,193 to 773,193 by 81"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"lucas",
         "stock 70,73 | waste 151,73 | columns 5,193 to 893,193 by 74"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"limited",
         "stock 70,73 | waste 151,73 | columns 53,193 to 867,193 by 74"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"deuces",
         "stock 70,73 | waste 151,73 | columns 84,193 to 813,193 by 81"
         " | foundations 262,73 343,73 424,73 505,73 586,73 667,73 748,73 829,73"},
        {"square",
         "stock 150,73 | waste 231,73 | columns 84,193 to 975,193 by 81"
         " | foundations 342,73 423,73 504,73 585,73 666,73 747,73 828,73 909,73"},
    });
}

} // namespace
