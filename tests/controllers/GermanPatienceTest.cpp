/*
 * Checks German Patience with and without a redeal, on two decks dealt to eight columns that build
 * upwards whatever the suit. Most tests arrange the first deal indices, play moves or stock
 * clicks, and read the piles back. The two variants differ in what happens to an emptied column,
 * so that is tested for each. The win test places the cards directly and leaves one real move to
 * finish the game.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GermanPatienceTest : public BuilderRulesFixture
{
};

// Index i of the first eight goes to column i; index 8 lies on top of the stock.
TEST_F(GermanPatienceTest, ColumnsBuildUpRegardlessOfSuitWithAnAceOnAKingToThirteenCards)
{
    // In the first row the 3 of clubs is refused while the ace is on top and accepted once the 2
    // covers it, so the order of the steps is part of the check.
    playCases({
        {"an ace goes onto a king of any suit, a 2 onto the ace", "germanPatienceNoRedeal",
         {{0, "KS"}, {1, "AH"}, {2, "2D"}, {3, "3C"}},
         {{"AH", "columns.0", MOVES}, {"3C", "columns.0", REFUSED}, {"2D", "columns.0", MOVES},
          {"3C", "columns.0", MOVES}},
         2},
        {"with a redeal no run can be picked up", "germanPatienceOneRedeal",
         {{0, "5H"}, {1, "6C"}, {2, "7D"}},
         {{"6C", "columns.0", MOVES}, {"5H", "columns.2", REFUSED}},
         2},
    });
}

TEST_F(GermanPatienceTest, WithOneEmptyColumnARunOfTwoGoesOntoAFittingCardButNotIntoTheEmptyColumn)
{
    deal(QStringLiteral("germanPatienceNoRedeal"), DeckOrder::dealing({{0, "4S"}, {1, "5H"}, {2, "6C"}, {8, "9D"}}, 2));
    // The 6 leaves column 2 empty, and that space lets the run 5H 6C move onto the 4 of spades.
    // This empties column 1 as well.
    play({{"6C", "columns.1", MOVES}, {"5H", "columns.0", MOVES}});
    driver->clickStock();
    // The 9 fills column 1, so column 2 is the only space left. As the target it cannot also help
    // the run, while the 6 alone needs no help.
    play({{"9D", "columns.1", MOVES}, {"5H", "columns.2", REFUSED}, {"6C", "columns.2", MOVES}});
}

TEST_F(GermanPatienceTest, AColumnOfThirteenTakesNothingMore)
{
    deal(QStringLiteral("germanPatienceNoRedeal"), DeckOrder::dealing({{0, "AH"}, {1, "AD"}}, 2));
    // Fills column 0 up to a king, on which an ace would otherwise fit; the refusal below can thus
    // only come from the limit of thirteen.
    place(QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"), QStringLiteral("columns.0"));
    EXPECT_EQ(counts(QStringLiteral("columns")).left(2), QStringLiteral("13"));
    play({{"AD", "columns.0", REFUSED}});
}

TEST_F(GermanPatienceTest, WithARedealAnEmptiedColumnIsRefilledAtOnceAndTakesNothingFromThePlayer)
{
    // The king and queen of spades are next on the stock, so the texts below show which pile each
    // refill came from.
    CardEngine *table = deal(QStringLiteral("germanPatienceOneRedeal"),
                             DeckOrder::dealing({{0, "5H"}, {1, "4C"}, {2, "9D"}, {8, "KS"}, {9, "QS"}}, 2));
    const QString dealt = driver->piles();
    EXPECT_EQ(table->score, 8);
    play({{"5H", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KS")) << "face up from the stock";
    driver->clickStock();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("QS"));
    play({{"9D", "columns.1", REFUSED}});
    // Eight dealt cards plus the king that refilled column 0; moving the 5 between columns changes
    // nothing.
    EXPECT_EQ(table->score, 9) << "the score counts the cards in the columns";
    table->undo(); // the stock click
    table->undo();
    EXPECT_EQ(driver->piles(), dealt) << "one undo takes back the move and the refill";

    // From the waste when it holds cards.
    driver->clickStock();
    // The king now lies on the waste and the queen tops the stock. The king fills the column and
    // the queen stays, so the waste is used before the stock.
    play({{"5H", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KS"));
    EXPECT_EQ(counts(QStringLiteral("waste")), QStringLiteral("0"));
    EXPECT_EQ(pileText(QStringLiteral("stock")).right(3), QStringLiteral("#QS"));
}

TEST_F(GermanPatienceTest, WithoutARedealAnEmptiedColumnTakesAnyCard)
{
    deal(QStringLiteral("germanPatienceNoRedeal"), DeckOrder::dealing({{0, "5H"}, {1, "4C"}, {2, "9D"}}, 2));
    // No refill follows here, so column 0 is still empty when the 9 arrives, and it need not be a
    // king or an ace.
    play({{"5H", "columns.1", MOVES}, {"9D", "columns.0", MOVES}});
}

TEST_F(GermanPatienceTest, IsWonExactlyWhenAllCardsLieInTheColumns)
{
    for (const char *code : {"germanPatienceNoRedeal", "germanPatienceOneRedeal"}) {
        SCOPED_TRACE(code);
        CardEngine *table = deal(QString::fromLatin1(code));
        QSignalSpy won(table, &CardEngine::gameWon);
        // Every column a run from its own card, the last card of column 7 kept back on the waste.
        for (int column = 0; column < 8; ++column) {
            Line *line = driver->columns();
            Card *first = driver->card(line, column);
            for (int step = 1; step < 13; ++step) {
                // Counts up from the column's dealt card and wraps: above a king, step 1 gives (13
                // - 1 + 1) % 13 + 1 = 1, an ace.
                const int rank = (first->number - 1 + step) % 13 + 1;
                Card *next = nullptr;
                // Any suit will do. Each column needs every rank once and two decks hold eight
                // cards of a rank, so the eight columns use them up exactly.
                for (Card *card : driver->allCards()) {
                    if (card->number == rank && card->placeholders != line) {
                        next = card;
                        break;
                    }
                }
                ASSERT_NE(next, nullptr);
                // Taken off its old pile before it is added to the new one, so that no card lies
                // in two piles.
                next->placeholders->removeCards({next});
                if (next->showingBack())
                    next->turnover();
                (column == 7 && step == 12 ? driver->waste() : line)->addCard(next, column == 7 && step == 12 ? 0 : column,
                                                                              false, -1, true, false);
            }
        }
        driver->settle();
        // With 103 cards in the columns and one on the waste the game must still be open; the drag
        // below then wins it as a player's move would.
        EXPECT_FALSE(table->won());
        ASSERT_TRUE(driver->drag(driver->card(driver->waste()), driver->columns(), 7));
        EXPECT_TRUE(table->won());
        EXPECT_EQ(won.count(), 1);
        EXPECT_EQ(table->score, 104);
    }
}

} // namespace
