#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "support/CardNotation.h"

#include <QSignalSpy>

namespace {

class FrogGamesTest : public RulesFixture
{
protected:
    QString reserve() const { return pileText(QStringLiteral("slots0.0")); }
    QString foundations() const
    {
        QStringList tops;
        for (int index = 0; index < 8; ++index)
            tops << pileText(QStringLiteral("foundation%1").arg(index));
        return tops.join(QLatin1Char('|'));
    }
};

// Fly's eight aces named for deal indices 0 to 7 stay where they are.
std::map<int, QString> flyDeal(const std::map<int, QString> &more)
{
    return DeckOrder::with({{0, "AH"}, {1, "AH"}, {2, "AD"}, {3, "AD"}, {4, "AC"}, {5, "AC"}, {6, "AS"}, {7, "AS"}},
                           more);
}

TEST_F(FrogGamesTest, FlyDealsTheEightAcesFirst)
{
    CardEngine *table = deal(QStringLiteral("fly"));
    EXPECT_EQ(table->score, 8);
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(driver->card(driver->foundation(index))->number, 1);
    EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(0).length(), 13);
    EXPECT_FALSE(reserve().mid(reserve().lastIndexOf(QLatin1Char(' ')) + 1).startsWith(QLatin1Char('#')));
    EXPECT_EQ(reserve().count(QLatin1Char('#')), 12) << "only the top card face up";
    EXPECT_EQ(driver->waste()->getPlaceholder(0).length(), 1);
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 82);
}

struct FrogDeal
{
    const char *name;
    std::map<int, QString> dealt;
    const char *foundations;
    const char *reserveTop;
    const char *waste;
};

// The unnamed cards run from the king of spades down, so the first ace of
// spades takes the first deal index left after the twelve spades above it.
const std::vector<FrogDeal> FROG_DEALS = {
    {"no ace among the first 14 cards: the first one comes 13th", {{12, "5H"}, {13, "6H"}}, "AS|||||||", "5H", "6H"},
    {"the 14th card is the first ace: it follows the reserve", {{12, "5H"}}, "AS|||||||", "5H", "KC"},
    {"aces met while the reserve fills go up left to right", {{0, "AH"}, {3, "AD"}, {5, "AC"}}, "AH|AD|AC|AS||||",
     "KC", "QC"},
};

TEST_F(FrogGamesTest, FrogBringsAnAceToTheFoundationsDuringTheDeal)
{
    for (const FrogDeal &row : FROG_DEALS) {
        SCOPED_TRACE(row.name);
        deal(QStringLiteral("frog"), DeckOrder::dealing(row.dealt, 2));
        EXPECT_EQ(foundations(), QString::fromLatin1(row.foundations));
        EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(0).length(), 13);
        EXPECT_EQ(CardNotation::write(driver->card(driver->temporaryLine(0))), QString::fromLatin1(row.reserveTop));
        EXPECT_EQ(pileText(QStringLiteral("waste")), QString::fromLatin1(row.waste));
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(FrogGamesTest, TheReservesTopCardGoesHomeByAClickAndNeverToTheColumns)
{
    // Deal indices 8 to 20 form the reserve, 20 on top; 21 comes to the waste.
    CardEngine *table = deal(QStringLiteral("fly"), DeckOrder::dealing(flyDeal({{19, "9C"}, {20, "2H"}, {21, "4D"}}), 2));
    const QString dealt = driver->piles();
    driver->click(faceUpCard(QStringLiteral("2H")));
    driver->settle();
    EXPECT_EQ(driver->foundation(0)->getPlaceholder(0).length(), 2) << "onto the first foundation's ace";
    EXPECT_TRUE(pileText(QStringLiteral("foundation0")).endsWith(QStringLiteral(" 2H")));
    EXPECT_TRUE(reserve().endsWith(QStringLiteral(" 9C"))) << "the next reserve card turned up";
    EXPECT_EQ(table->moves, 1);
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_TRUE(reserve().endsWith(QStringLiteral("#9C 2H")));
    table->redo();
    // The 9 of clubs fits no foundation: neither a drag nor a double click takes it to a column.
    play({{"9C", "columns.0", REFUSED}});
    driver->doubleClick(faceUpCard(QStringLiteral("9C")));
    driver->settle();
    EXPECT_TRUE(reserve().endsWith(QStringLiteral(" 9C")));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString());
    play({{"4D", "columns.0", MOVES}});
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// A press on a tableau card under its pile's top takes nothing but opens the
// squeezed pile at it for a look; its release closes the pile again, so the
// pile's top card stays inside the tableau's drop area and takes the waste card.
TEST_F(FrogGamesTest, ALookIntoALongPileLeavesItSqueezedForTheNextDrop)
{
    deal(QStringLiteral("frog"));
    Line *columns = driver->columns();
    for (int count = 0; count < 25; ++count)
        place(driver->card(driver->stock()), columns, 0);
    driver->settle();
    const auto positions = [columns] {
        QList<QPointF> at;
        for (const Card *card : columns->getPlaceholder(0).toVector())
            at << card->pos();
        return at;
    };
    const QList<QPointF> squeezed = positions();
    driver->click(columns->getPlaceholder(0).getItemAt(5));
    driver->settle();
    EXPECT_EQ(positions(), squeezed);
    EXPECT_FALSE(driver->selectionPending());
    play({{CardNotation::write(driver->card(driver->waste())), "columns.0", MOVES}});
}

TEST_F(FrogGamesTest, LostOnlyOnceTheWasteIsEmptyAndNoTopCardFitsAFoundation)
{
    for (const bool twoOnTop : {false, true}) {
        SCOPED_TRACE(twoOnTop ? "a 2 on top of the last column" : "no 2 on top");
        // The reserve's top card is a 9; the last five cards placed are 9s, or a 2 and 9s.
        std::map<int, QString> cards = flyDeal({{20, "9H"}, {99, "9D"}, {100, "9D"}, {101, "9C"}, {102, "9C"},
                                                {103, twoOnTop ? "2S" : "9S"}});
        CardEngine *table = deal(QStringLiteral("fly"), DeckOrder::dealing(cards, 2));
        QSignalSpy lost(table, &CardEngine::gameLost);
        for (int turn = 0; Card *card = driver->card(driver->waste()); ++turn) {
            ASSERT_EQ(lost.count(), 0) << "lost while the waste holds a card";
            ASSERT_TRUE(driver->drag(card, driver->columns(), turn % 5));
            driver->settle();
        }
        EXPECT_EQ(lost.count(), twoOnTop ? 0 : 1);
    }
}

} // namespace
