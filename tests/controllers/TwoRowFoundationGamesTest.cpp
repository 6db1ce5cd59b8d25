/*
 * Checks Mount Olympus and Contradance, two-pack solitaire games with sixteen foundations in two
 * rows of eight. Both take their base cards out of the deck before anything else is dealt, so the
 * indices given to DeckOrder count only the cards that remain. Mount Olympus builds by twos and
 * refills an emptied column from the stock within the same move. Contradance has no columns: the
 * stock turns cards onto the waste, and a click sends the top one to a foundation. Its first row
 * builds up from the sixes and its second down from the fives.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

namespace {

// Adds a text view of both foundation rows to the shared fixture.
class TwoRowFoundationGamesTest : public BuilderRulesFixture
{
protected:
    // The first card of each foundation, row by row: "AH AD ... | 2H ...".
    QString bases() const
    {
        QStringList rows;
        for (int row = 0; row < 2; ++row) {
            QStringList cards;
            // Rows follow each other in the numbering, so row 1, index 3 is foundation 11. The
            // whole pile is read, which gives just the base card right after a deal.
            for (int index = 0; index < 8; ++index)
                cards << pileText(QStringLiteral("foundation%1").arg(row * 8 + index));
            rows << cards.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }
};

TEST_F(TwoRowFoundationGamesTest, TheBaseCardsAreFoundInTheDeckAndDealtFirst)
{
    CardEngine *table = deal(QStringLiteral("mountOlympus"));
    EXPECT_EQ(bases(), QStringLiteral("AH AD AC AS AH AD AC AS | 2H 2D 2C 2S 2H 2D 2C 2S"));
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("1 1 1 1 1 1 1 1 1"));
    // 104 cards less 16 bases and 9 column cards leave 79. Contradance deals no columns, which
    // leaves 104 - 16 = 88.
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("79"));
    EXPECT_EQ(table->score, 16);
    EXPECT_EQ(table->moves, 0);

    table = deal(QStringLiteral("contradance"));
    EXPECT_EQ(bases(), QStringLiteral("6H 6D 6C 6S 6H 6D 6C 6S | 5H 5D 5C 5S 5H 5D 5C 5S"));
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("88"));
    EXPECT_EQ(counts(QStringLiteral("waste")), QStringLiteral("0"));
}

// Both the suit and the gap of two must fit: the 7 of clubs is refused by the 8 of clubs and by
// the 9 of spades. In the second case the 7 and the 5 are stacked on the 9, and dragging the 9
// takes all three onto the jack. Foundation 2 holds the ace of clubs, so the 3 of clubs is next
// and the 3 of diamonds is refused for its suit.
TEST_F(TwoRowFoundationGamesTest, MountOlympusBuildsInSuitByTwos)
{
    // The aces and deuces come first whatever the order; the columns get the next nine.
    playCases({
        {"a 7 of clubs goes onto a 9 of clubs, not an 8 of clubs or a 9 of spades", "mountOlympus",
         {{0, "7C"}, {1, "8C"}, {2, "9S"}, {3, "9C"}},
         {{"7C", "columns.1", REFUSED}, {"7C", "columns.2", REFUSED}, {"7C", "columns.3", MOVES}},
         2},
        {"a run 9, 7, 5 of clubs moves as one; the foundations go up by twos", "mountOlympus",
         {{0, "9C"}, {1, "7C"}, {2, "5C"}, {3, "JC"}, {4, "3C"}, {5, "3D"}},
         {{"7C", "columns.0", MOVES},
          {"5C", "columns.0", MOVES},
          {"9C", "columns.3", MOVES},
          {"3D", "foundation2", REFUSED},
          {"3C", "foundation2", MOVES}},
         2},
    });
}

TEST_F(TwoRowFoundationGamesTest, MountOlympusRefillsAnEmptiedColumnFromTheStockAsPartOfTheMove)
{
    CardEngine *table = deal(QStringLiteral("mountOlympus"),
                             DeckOrder::dealing({{0, "3H"}, {1, "5H"}, {9, "KD"}}, 2));
    const QString dealt = driver->piles();
    play({{"3H", "foundation0", MOVES}});
    // Indices 0 to 8 fill the columns, so index 9, the king of diamonds, is the first card of the
    // stock.
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KD")) << "the stock's top card, face up";
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("78"));
    // The 5 follows the 3 on foundation 0, and its column is refilled as well, so no column is
    // left empty.
    play({{"5H", "foundation0", MOVES}});
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("1 1 1 1 1 1 1 1 1"));
    table->undo();
    table->undo();
    EXPECT_EQ(driver->piles(), dealt) << "each undo takes back a move and its refill together";
    EXPECT_EQ(table->moves, 3);
}

TEST_F(TwoRowFoundationGamesTest, MountOlympusWithTheStockSpentLeavesAnEmptiedColumnEmpty)
{
    deal(QStringLiteral("mountOlympus"), DeckOrder::dealing({{0, "3H"}, {1, "KD"}}, 2));
    Line *stock = driver->stock();
    // Moves the stock card by card onto column 8, turned face up, until the pile has no last card.
    // The card is taken off the stock before it is added elsewhere, so it never belongs to two
    // piles.
    while (Card *card = stock->getPlaceholder(0).tailItem()) {
        stock->removeCards({card});
        card->turnover();
        driver->columns()->addCard(card, 8, false, -1, true, false);
    }
    driver->settle();
    // Column 0's own 3 of hearts, not the other pack's now lying on column 8.
    ASSERT_TRUE(driver->drag(driver->card(driver->columns(), 0), driver->foundation(0), 0));
    // With no stock to refill it, column 0 stays empty, and even a king may not be moved there.
    play({{"KD", "columns.0", REFUSED}});
    // The space is compared too, so that the first count must be exactly 0.
    EXPECT_EQ(counts(QStringLiteral("columns")).left(2), QStringLiteral("0 "));
}

TEST_F(TwoRowFoundationGamesTest, ContradancePlaysTheWastesTopCardByAClickToTheFirstFoundationThatTakesIt)
{
    // The sixes and fives are dealt first wherever they lie; the other cards follow in order.
    CardEngine *table = deal(QStringLiteral("contradance"), DeckOrder::dealing({{0, "7H"}, {1, "4S"}, {2, "9C"}}, 2));
    // With no columns to fill, index 0 is the stock's top card and the first to reach the waste.
    driver->clickStock();
    Card *seven = driver->card(driver->waste());
    ASSERT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("7H"));
    const int moves = table->moves;
    // The card does not follow the pointer: a release on it, wherever the pointer went, is a click.
    driver->drag(seven, driver->foundation(4), 0);
    // The drag aimed at foundation 4, yet the card went to foundation 0, the first that takes it,
    // just as a click would send it.
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("6H 7H")) << "the lower of the two hearts' lines";
    EXPECT_EQ(pileText(QStringLiteral("foundation4")), QStringLiteral("6H"));
    EXPECT_EQ(table->moves, moves + 1);
    driver->clickStock();
    driver->click(driver->card(driver->waste()));
    // Foundation 11 is the spade pile of the second row, which builds down, so the 4 goes onto the
    // 5.
    EXPECT_EQ(pileText(QStringLiteral("foundation11")), QStringLiteral("5S 4S"));
    driver->clickStock();
    const int before = table->moves;
    driver->click(driver->card(driver->waste()));
    // The 9 of clubs needs an 8 in the first row or a 10 in the second, and both club piles are
    // still at their bases. It is not kept as a selection either.
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("9C")) << "a card that fits nowhere stays";
    EXPECT_EQ(table->moves, before);
    EXPECT_FALSE(driver->selectionPending());
    // The refused click left nothing to undo, so the first undo takes back the last stock turn and
    // the second the 4 of spades.
    table->undo();
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("foundation11")), QStringLiteral("5S"));
}

TEST_F(TwoRowFoundationGamesTest, ContradanceRunsTheFivesRoundFromTheAceToTheKingAndStopsTheSixesAtTheQueen)
{
    CardEngine *table = deal(QStringLiteral("contradance"));
    // Placed directly to reach the turning point: after the ace, the second row goes on with the
    // king.
    place(QStringLiteral("4H 3H 2H AH"), QStringLiteral("foundation8"));
    place(QStringLiteral("KH"), QStringLiteral("waste"));
    driver->click(driver->card(driver->waste()));
    EXPECT_EQ(pileText(QStringLiteral("foundation8")), QStringLiteral("5H 4H 3H 2H AH KH"));
    // The first row runs from 6 to queen, 7 cards, and the second from 5 down round to king, 6
    // cards. Together they use each suit's 13 ranks once, so the king of diamonds has no place on
    // a queen.
    place(QStringLiteral("7D 8D 9D TD JD QD"), QStringLiteral("foundation1"));
    place(QStringLiteral("KD"), QStringLiteral("waste"));
    driver->click(driver->card(driver->waste()));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("KD")) << "a queen ends the first row";
    EXPECT_FALSE(table->won());
}

} // namespace
