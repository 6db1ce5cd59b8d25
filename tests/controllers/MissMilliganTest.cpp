/*
 * Checks Miss Milligan and Giant, two-pack games whose stock deals a row of eight at each click,
 * by driving the table and reading the piles as text. The later tests depend on the order of play:
 * the waiving pile takes a run only once the stock is spent, so they click the stock down before
 * dragging anything there. Undoing the last stock click has to close that pile again.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

namespace {

class MissMilliganTest : public BuilderRulesFixture
{
protected:
    // Twelve stock clicks spend the stock.
    void spendTheStock()
    {
        // Two packs make 104 cards; the deal puts one on each of the eight columns, and the other
        // 96 go out eight to a click.
        for (int click = 0; click < 12; ++click)
            driver->clickStock();
        ASSERT_EQ(counts(QStringLiteral("stock")), QStringLiteral("0"));
    }
};

// Index i of the first eight goes to column i; the stock's top card (index 8) to column 0 at the first click.
TEST_F(MissMilliganTest, AStockClickDealsOneCardOntoEveryColumnAsOneMove)
{
    for (const char *code : {"missMilligan", "giant"}) {
        SCOPED_TRACE(code);
        CardEngine *table = deal(QString::fromLatin1(code));
        const QString dealt = driver->piles();
        driver->clickStock();
        EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("2 2 2 2 2 2 2 2"));
        EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("88"));
        EXPECT_EQ(table->moves, 1);
        table->undo();
        EXPECT_EQ(driver->piles(), dealt);
    }
}

TEST_F(MissMilliganTest, EmptyColumnsTakeAKingOrARunHeadedByOneInMissMilliganAndAnythingInGiant)
{
    // The 5 of hearts goes onto the 6 of spades first, to empty column 0. In Giant the queen of
    // diamonds then fills that column and empties her own, and the 6 goes there with the 5 on it.
    playCases({
        {"miss milligan: no queen into an empty column, a king with its run", "missMilligan",
         {{0, "5H"}, {1, "6S"}, {2, "QD"}, {3, "KC"}, {8, "QH"}},
         {{"5H", "columns.1", MOVES}, {"QD", "columns.0", REFUSED}, {"KC", "columns.0", MOVES}},
         2},
        {"giant: any card into an empty column", "giant", {{0, "5H"}, {1, "6S"}, {2, "QD"}},
         {{"5H", "columns.1", MOVES}, {"QD", "columns.0", MOVES}, {"6S", "columns.2", MOVES}},
         2},
        {"the waiving pile is closed while the stock lasts", "missMilligan", {{0, "5H"}}, {{"5H", "slots0", REFUSED}}, 2},
    });
}

// Column 0 gets index 0, then 8, 16, ..., 96 at each click: its last three are indices 80, 88 and 96.
const std::map<int, QString> RUN_ON_COLUMN_0 = {{0, "KS"}, {80, "9C"}, {88, "8H"}, {96, "7C"}};

TEST_F(MissMilliganTest, TheWaivingPileOpensWithTheLastStockClickAndUndoClosesIt)
{
    CardEngine *table = deal(QStringLiteral("missMilligan"), DeckOrder::dealing(RUN_ON_COLUMN_0, 2));
    Line *waiving = driver->temporaryLine(0);
    // Eleven clicks deal 88 of the 96 cards: column 0 ends with index 88, the 8 of hearts, and
    // eight cards stay on the stock.
    for (int click = 0; click < 11; ++click)
        driver->clickStock();
    Card *top = driver->card(driver->columns(), 0);
    EXPECT_FALSE(driver->drag(top, waiving, 0)) << "closed while the stock lasts";
    driver->clickStock();
    ASSERT_EQ(counts(QStringLiteral("stock")), QStringLiteral("0"));
    const QString spent = driver->piles();
    // Positions count from 0 at the bottom, so index 80 lies at 80 / 8 = 10.
    Card *nine = driver->card(driver->columns(), 0, 10);
    ASSERT_EQ(pileText(QStringLiteral("columns.0")).right(8), QStringLiteral("9C 8H 7C"));
    ASSERT_TRUE(driver->drag(nine, waiving, 0)) << "a run of three into the open pile";
    EXPECT_EQ(pileText(QStringLiteral("slots0")), QStringLiteral("9C 8H 7C"));
    // The first undo returns the run to its column, the second takes back the last stock click.
    table->undo();
    table->undo();
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("8"));
    EXPECT_FALSE(driver->drag(driver->card(driver->columns(), 0), waiving, 0)) << "closed again";
    // The refused drag must leave the redo list alone, or the stock click could not be repeated
    // here.
    table->redo();
    EXPECT_EQ(driver->piles(), spent);
    EXPECT_TRUE(driver->drag(nine, waiving, 0)) << "open again";
}

TEST_F(MissMilliganTest, NothingGoesOntoTheWaivingPilesCardsAndTheyPlayBackOut)
{
    deal(QStringLiteral("missMilligan"), DeckOrder::dealing(RUN_ON_COLUMN_0, 2));
    spendTheStock();
    Line *waiving = driver->temporaryLine(0);
    Card *nine = driver->card(driver->columns(), 0, 10);
    Card *eight = driver->card(driver->columns(), 0, 11);
    ASSERT_TRUE(driver->drag(nine, waiving, 0));
    // By rank and colour the red 6 would build on the black 7, so the refusal comes from the pile
    // being occupied.
    place(QStringLiteral("6D"), QStringLiteral("columns.2"));
    EXPECT_FALSE(driver->drag(driver->card(driver->columns(), 2), waiving, 0)) << "not even a 6 onto its 7";
    place(QStringLiteral("9S"), QStringLiteral("columns.6"));
    EXPECT_TRUE(driver->drag(eight, driver->columns(), 6)) << "the top part of its run";
    place(QStringLiteral("TD"), QStringLiteral("columns.5"));
    EXPECT_TRUE(driver->drag(nine, driver->columns(), 5));
    EXPECT_EQ(counts(QStringLiteral("slots0")), QStringLiteral("0"));
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(MissMilliganTest, AutomaticMovesJudgeSafetyByTheColumnsAlternatingColours)
{
    // Every black foundation holds its ace and the hearts' first its 2: a 3 of hearts is safe to send.
    CardEngine *table = deal(QStringLiteral("missMilligan"), DeckOrder::dealing({{0, "3H"}, {1, "9S"}, {2, "8H"}}, 2));
    table->moveCardsToFinalSlotsAutomatically = true;
    place(QStringLiteral("AH 2H"), QStringLiteral("foundation0"));
    // Clubs go to foundations 2 and 6, spades to 3 and 7. With these four aces home no black 2
    // needs a red 3 on the columns.
    for (const auto &[ace, foundation] : {std::pair{"AC", "foundation2"}, std::pair{"AS", "foundation3"},
                                          std::pair{"AC", "foundation6"}, std::pair{"AS", "foundation7"}})
        place(QString::fromLatin1(ace), QString::fromLatin1(foundation));
    // This move sets off the automatic ones: the 8 goes onto the 9 of spades, and the 3 of hearts
    // then goes home by itself.
    play({{"8H", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H 3H"));
}

} // namespace
