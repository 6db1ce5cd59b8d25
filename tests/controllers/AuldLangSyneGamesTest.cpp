#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/ControllerFactory.h"

#include <QSignalSpy>

namespace {

// These games deal indices 0 to 3 to the columns (Auld Lang Syne first puts
// the four aces on the foundations), then each stock click one card to every
// column: in Amazons indices 4k to 4k + 3 make row k.
class AuldLangSyneGamesTest : public RulesFixture
{
protected:
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
    QString foundations() const
    {
        QStringList piles;
        for (int index = 0; index < 4; ++index)
            piles << pileText(QStringLiteral("foundation%1").arg(index));
        return piles.join(QStringLiteral(" | "));
    }
    void clickStock()
    {
        driver->clickStock();
        driver->settle();
    }
    // Amazons, dealt from a stripped pack with the cards named by deal index.
    CardEngine *dealAmazons(const std::map<int, QString> &cards)
    {
        QStringList deck;
        for (const char *suit : {"S", "C", "D", "H"}) {
            for (const QChar rank : QStringLiteral("QJT987A"))
                deck << rank + QString::fromLatin1(suit);
        }
        return deal(QStringLiteral("amazons"), DeckOrder::dealingFrom(cards, deck));
    }
    // Deals the rows until the stock is empty.
    void spendStock()
    {
        while (stockCount() > 0)
            clickStock();
    }
    // The send-home gesture of a shift-click; answers whether it counted a move.
    bool sendHomeCounts(const QString &notation)
    {
        Card *card = faceUpCard(notation);
        EXPECT_NE(card, nullptr) << notation.toStdString();
        if (!card)
            return false;
        const int moves = engine->moves;
        driver->press(card, true);
        driver->release(card, true);
        driver->settle();
        return engine->moves != moves;
    }
};

TEST_F(AuldLangSyneGamesTest, ACardGoesByAClickToTheFirstFoundationThatTakesIt)
{
    CardEngine *table = deal(QStringLiteral("auldLangSyne"), DeckOrder::dealing({{0, "2C"}, {1, "5H"}, {2, "2D"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")).size(), 2) << "an ace on every foundation";
    EXPECT_FALSE(clickCounts(QStringLiteral("5H"))) << "no foundation takes it";
    EXPECT_TRUE(clickCounts(QStringLiteral("2C")));
    EXPECT_TRUE(clickCounts(QStringLiteral("2D")));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")).right(2), QStringLiteral("2C"));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")).right(2), QStringLiteral("2D"));
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("2D"));
}

TEST_F(AuldLangSyneGamesTest, TamOShantersAcesGoUpFromTheColumnsAndTheStockIsDealtThroughOnce)
{
    CardEngine *table = deal(QStringLiteral("tamOShanter"), DeckOrder::dealing({{0, "5H"}, {1, "AS"}, {2, "AD"}}));
    EXPECT_TRUE(clickCounts(QStringLiteral("AD")));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AD"));
    EXPECT_TRUE(clickCounts(QStringLiteral("AS")));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AS"));
    for (int row = 0; row < 12; ++row)
        clickStock();
    EXPECT_EQ(stockCount(), 0);
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).count(QLatin1Char(' ')), 12) << "13 cards in each column";
    const int moves = table->moves;
    clickStock();
    EXPECT_EQ(table->moves, moves) << "the empty stock is inert";
    EXPECT_EQ(stockCount(), 0);
}

TEST_F(AuldLangSyneGamesTest, AmazonsSendsACardOnlyToTheFoundationAboveItsColumnAndAQueenAnywhere)
{
    // The aces of clubs, hearts and spades go up by themselves to foundations 0, 1 and 2.
    CardEngine *table = dealAmazons({{0, "AC"}, {1, "AH"}, {2, "AS"}, {3, "9D"}, {4, "7C"}, {5, "7H"}, {6, "7S"},
                                     {7, "QD"}, {8, "8S"}, {9, "8C"}, {10, "8H"}, {11, "9S"}});
    EXPECT_EQ(foundations(), QStringLiteral("AC | AH | AS | "));
    EXPECT_EQ(table->moves, 0);
    clickStock();
    EXPECT_TRUE(clickCounts(QStringLiteral("7C")));
    EXPECT_TRUE(clickCounts(QStringLiteral("7H")));
    EXPECT_TRUE(clickCounts(QStringLiteral("7S")));
    EXPECT_FALSE(clickCounts(QStringLiteral("QD"))) << "no foundation holds the diamonds' jack";
    clickStock();
    EXPECT_FALSE(clickCounts(QStringLiteral("8S"))) << "the spades build above column 2, not column 0";
    EXPECT_FALSE(clickCounts(QStringLiteral("8C"))) << "the clubs build above column 0, not column 1";
    EXPECT_FALSE(clickCounts(QStringLiteral("8H"))) << "the hearts build above column 1, not column 2";
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AH 7H"));
}

TEST_F(AuldLangSyneGamesTest, AmazonsAcesGoUpByThemselvesToTheLeftmostEmptyFoundation)
{
    CardEngine *table = dealAmazons({{2, "AH"}, {4, "TC"}, {5, "7C"}, {6, "9C"}, {7, "AD"}});
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QString());
    clickStock();
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AD")) << "though foundation 3 lies above it";
    EXPECT_EQ(table->moves, 1) << "the row is the one move";
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QString());
    EXPECT_EQ(stockCount(), 24);
    EXPECT_EQ(pileText(QStringLiteral("columns.3")).count(QLatin1Char(' ')), 0) << "its first card only";
}

TEST_F(AuldLangSyneGamesTest, AmazonsDealsNoMoreToTheColumnOfACompleteFoundation)
{
    // The hearts come to column 0 row by row, the queen in row 5 on column 1.
    dealAmazons(
        {{0, "AH"}, {4, "7H"}, {8, "8H"}, {12, "9H"}, {16, "TH"}, {20, "JH"}, {21, "QH"}, {1, "7S"}});
    for (const char *card : {"7H", "8H", "9H", "TH", "JH"}) {
        clickStock();
        EXPECT_TRUE(clickCounts(QString::fromLatin1(card))) << card;
    }
    EXPECT_TRUE(clickCounts(QStringLiteral("QH"))) << "a queen goes to any foundation that takes it";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 7H 8H 9H TH JH QH"));
    EXPECT_EQ(stockCount(), 4);
    clickStock();
    EXPECT_EQ(stockCount(), 1) << "a row with three foundations open deals three cards";
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString());
}

TEST_F(AuldLangSyneGamesTest, AmazonsGathersTheColumnsIntoTheEmptyStockAndDealsARowAsOneMove)
{
    // Column 0 holds the 7 of spades at the bottom, then the queen, jack and 10 of clubs.
    CardEngine *table = dealAmazons({{0, "7S"}, {1, "8S"}, {2, "9S"}, {3, "TS"}, {4, "QC"}, {8, "JC"}, {12, "TC"}});
    QSignalSpy lost(table, &CardEngine::gameLost);
    for (int row = 0; row < 6; ++row)
        clickStock();
    ASSERT_EQ(stockCount(), 0);
    const QString spent = driver->piles();
    const int moves = table->moves;
    const int home = table->score;
    clickStock();
    EXPECT_EQ(table->moves, moves + 1);
    EXPECT_EQ(stockCount(), 28 - home - 4);
    // Column 0's cards come first, from its bottom card up.
    for (const auto &[column, card] : {std::pair{0, "7S"}, {1, "QC"}, {2, "JC"}, {3, "TC"}})
        EXPECT_EQ(pileText(QStringLiteral("columns.%1").arg(column)), QString::fromLatin1(card));
    const QString redealt = driver->piles();
    table->undo();
    EXPECT_EQ(driver->piles(), spent) << "one undo takes back the gathering and its row";
    table->redo();
    EXPECT_EQ(driver->piles(), redealt);
    for (int redeal = 0; redeal < 3; ++redeal) {
        while (stockCount() > 0)
            clickStock();
        clickStock();
    }
    EXPECT_EQ(lost.count(), 0) << "the game is never lost";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(AuldLangSyneGamesTest, AmazonsUndoOfARowOntoEmptyColumnsLeavesThemEmpty)
{
    CardEngine *table = dealAmazons({{0, "AC"}, {1, "AH"}, {2, "AS"}, {3, "AD"}});
    EXPECT_EQ(driver->columns()->getPlaceholder(0).length() + driver->columns()->getPlaceholder(3).length(), 0);
    clickStock();
    EXPECT_EQ(stockCount(), 20);
    table->undo();
    EXPECT_EQ(stockCount(), 24);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(driver->columns()->getPlaceholder(column).length(), 0) << column;
}

TEST_F(AuldLangSyneGamesTest, AmazonsSendHomeGestureGoesOnlyWhereAClickMay)
{
    dealAmazons({{0, "AC"}, {1, "AH"}, {2, "AS"}, {3, "9D"}, {4, "7C"}, {5, "7H"}, {6, "7S"}, {7, "QD"}, {8, "8S"},
                 {9, "8C"}, {10, "8H"}, {11, "9S"}});
    clickStock();
    for (const char *card : {"7C", "7H", "7S"})
        EXPECT_TRUE(sendHomeCounts(QString::fromLatin1(card))) << card << " onto the foundation above its column";
    clickStock();
    const QString row = driver->piles();
    for (const char *card : {"8S", "8C", "8H"})
        EXPECT_FALSE(sendHomeCounts(QString::fromLatin1(card))) << card << " onto its suit's foundation elsewhere";
    Card *eight = faceUpCard(QStringLiteral("8S"));
    driver->doubleClick(eight);
    driver->settle();
    EXPECT_EQ(driver->piles(), row) << "nor by a double tap";

    // The hearts build on foundation 0; their queen comes to column 1.
    dealAmazons({{0, "AH"}, {4, "7H"}, {8, "8H"}, {12, "9H"}, {16, "TH"}, {20, "JH"}, {21, "QH"}, {1, "7S"}});
    for (const char *card : {"7H", "8H", "9H", "TH", "JH"}) {
        clickStock();
        EXPECT_TRUE(sendHomeCounts(QString::fromLatin1(card))) << card;
    }
    EXPECT_TRUE(sendHomeCounts(QStringLiteral("QH"))) << "a queen to any foundation that takes it";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 7H 8H 9H TH JH QH"));
}

// With animations a redeal gathers the columns card by card and deals its row
// once the last card is at rest on the stock. A stock tap while it runs, right
// after the redeal's own tap or before the row has begun, changes nothing: the
// table ends as the redeal leaves it without animations.
// A second tap while the redeal gathers or deals out waits for the redeal to be
// whole, then acts as it would after it; each is its own step.
TEST_F(AuldLangSyneGamesTest, AmazonsStockTapsDuringARedealComeAfterIt)
{
    const std::map<int, QString> dealt = {{0, "7S"}, {1, "8S"}, {2, "9S"}, {3, "TS"}, {4, "QC"}, {8, "JC"}, {12, "TC"}};
    dealAmazons(dealt);
    spendStock();
    const QString spent = driver->piles();
    const QStringList withoutAnimations = redealTappedTwice(nullptr);
    EXPECT_EQ(withoutAnimations.value(2), spent) << "two undos take back the second tap and the redeal";
    for (const RedealTap &tap : redealTaps()) {
        SCOPED_TRACE(tap.name);
        dealAmazons(dealt);
        spendStock();
        EXPECT_EQ(redealTappedTwice(&tap), withoutAnimations);
    }
}

} // namespace
