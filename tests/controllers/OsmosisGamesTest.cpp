#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

namespace {

using OsmosisGamesTest = RulesFixture;

// The reserve pile p takes indices p, p + 4, p + 8 and, on top, 12 + p; the
// base card is index 16 and the stock turns index 17 first.

TEST_F(OsmosisGamesTest, TheFoundationRuleSendsEachClickedCardWhereItBelongs)
{
    CardEngine *table = deal(QStringLiteral("peekDeal1"),
                             DeckOrder::dealing({{16, "9C"}, {12, "3C"}, {13, "9H"}, {14, "4H"}, {15, "4C"}, {8, "5D"}}));
    EXPECT_EQ(foundationSuits(), QStringLiteral("C HDS HDS HDS"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("9 9 9 9"));
    driver->click(faceUpCard(QStringLiteral("3C")));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("9C 3C")) << "its suit in any order";
    driver->click(faceUpCard(QStringLiteral("9H")));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("9H"));
    EXPECT_EQ(foundationSuits(), QStringLiteral("C H DS DS"));
    const QString before = driver->piles();
    driver->click(faceUpCard(QStringLiteral("4H")));
    driver->click(faceUpCard(QStringLiteral("5D")));
    EXPECT_EQ(driver->piles(), before) << "no 4 above the hearts yet, no foundation for diamonds";
    EXPECT_EQ(table->moves, 2);
    driver->click(faceUpCard(QStringLiteral("4C")));
    driver->click(faceUpCard(QStringLiteral("4H")));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("9H 4H"));
    EXPECT_EQ(table->moves, 4);
}

TEST_F(OsmosisGamesTest, CardsAreOnlyClickedNeverDraggedOrSentHome)
{
    CardEngine *table = deal(QStringLiteral("osmosisDeal1"), DeckOrder::dealing({{16, "9C"}, {12, "5D"}, {13, "3C"}}));
    play({{"5D", "foundation1", REFUSED}});
    Card *club = faceUpCard(QStringLiteral("3C"));
    driver->doubleClick(club);
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("9C 3C")) << "a double click is a click";
    EXPECT_EQ(table->moves, 1);
    // The card under the one played is turned up, in the same step.
    EXPECT_FALSE(driver->card(driver->temporaryLine(0), 1, 2)->showingBack());
    table->undo();
    EXPECT_TRUE(driver->card(driver->temporaryLine(0), 1, 2)->showingBack());
    driver->click(driver->card(driver->foundation(0)));
    EXPECT_FALSE(driver->selectionPending());
}

TEST_F(OsmosisGamesTest, UndoingAFoundationsStartFreesItsSuitAndRedoClaimsItAgain)
{
    CardEngine *table = deal(QStringLiteral("peekDeal3"), DeckOrder::dealing({{16, "9C"}, {12, "9H"}, {13, "9D"}}));
    driver->click(faceUpCard(QStringLiteral("9H")));
    driver->click(faceUpCard(QStringLiteral("9D")));
    EXPECT_EQ(foundationSuits(), QStringLiteral("C H D S"));
    table->undo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("C H DS DS"));
    table->redo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("C H D S"));
    table->undo();
    table->undo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("C HDS HDS HDS"));
}

// Osmosis turning three: the twelve other clubs lie under the reserve's top
// cards, and the other nines on the waste where a pass through the stock
// brings them to the top (position 2, 5, ... or the last) or never does.
TEST_F(OsmosisGamesTest, LostOnlyOnceTheStockIsSpentAndNoReachableCardHasAFoundation)
{
    struct Case
    {
        const char *name;
        int heartNine;
        bool lost;
    };
    const std::map<int, QString> buried = {{0, "AC"}, {1, "2C"}, {2, "3C"}, {3, "4C"}, {4, "5C"}, {5, "6C"},
                                           {6, "7C"}, {7, "8C"}, {8, "TC"}, {9, "JC"}, {10, "QC"}, {11, "KC"},
                                           {12, "2H"}, {13, "2D"}, {14, "2S"}, {15, "3H"}, {16, "9C"}, {18, "9D"},
                                           {20, "9S"}};
    for (const Case &row : {Case{"every nine out of reach", 17, true}, Case{"the nine of hearts comes to the top", 19, false}}) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QStringLiteral("osmosisDeal3"), DeckOrder::dealing(DeckOrder::with(buried, {{row.heartNine, "9H"}})));
        QSignalSpy lost(table, &CardEngine::gameLost);
        clickStock(11);
        EXPECT_EQ(lost.count(), 0) << "the stock still holds cards";
        driver->clickStock();
        EXPECT_TRUE(driver->stock()->getPlaceholder(0).isEmpty());
        EXPECT_EQ(lost.count(), row.lost ? 1 : 0);
    }
}

TEST_F(OsmosisGamesTest, WonWhenEveryFoundationHoldsItsSuit)
{
    deal(QStringLiteral("peekDeal1"), DeckOrder::dealing({{16, "9C"}, {15, "KS"}}));
    // Clubs, hearts, diamonds and spades from the top foundation down, all but
    // the king of spades, which the last click plays.
    const QStringList suits{Line::CLUB, Line::HEART, Line::DIAMOND, Line::SPADE};
    for (int index = 1; index < 4; ++index)
        driver->foundation(index)->updatePlaceholderSuits({suits.at(index)});
    Card *last = faceUpCard(QStringLiteral("KS"));
    for (Card *card : driver->allCards()) {
        if (card != last && card->placeholders != driver->foundation(0))
            place(card, driver->foundation(static_cast<int>(suits.indexOf(card->suit))));
    }
    expectWinningPlay(last, nullptr, 52);
    EXPECT_EQ(last->placeholders, driver->foundation(3));
}

} // namespace
