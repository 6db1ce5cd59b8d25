/*
 * Deals two four-pile solitaires, clicks named cards or the stock, and compares pile texts and
 * move counts with the expected ones. Tables hold the deals and clicks for single rules, while the
 * fixture's own checks take the rows for round trips, wins and losses. Aces Up runs through its
 * own loop because its deck has to be renumbered before the deal. The gather test lays its piles
 * by hand, since the order of the gathered stock is what it pins down.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

class FourPileGamesTest : public RulesFixture
{
protected:
    // Aces Up's deck: the aces rank above the kings.
    static QList<CardRecord> acesHigh(const std::map<int, QString> &dealt)
    {
        // The order is built first and renumbered afterwards, so a case still names an ace as AH.
        // Only its number changes, from 1 to 14; its place in the deck stays the same.
        QList<CardRecord> order = DeckOrder::dealing(dealt);
        for (CardRecord &card : order) {
            if (card.number == 1)
                card.number = 14;
        }
        return order;
    }
};

// Both games deal indices 0 to 3 onto piles 0 to 3 and keep index 4 on top of
// the stock; each click on the stock deals the next four, pile 0 first.
const std::vector<ClickCase> PERPETUAL_MOTION_CASES = {
    {"a top card moves left onto a card of its rank", "perpetualMotion",
     {{0, "2D"}, {1, "5H"}, {2, "9C"}, {3, "5S"}}, "5S", {{"columns.1", "5H 5S"}, {"columns.3", ""}}, 1},
    {"onto the first such pile from the left", "perpetualMotion", {{0, "5D"}, {1, "5H"}, {2, "9C"}, {3, "5S"}}, "5S",
     {{"columns.0", "5D 5S"}, {"columns.1", "5H"}}, 1},
    {"a card on pile 0 never moves", "perpetualMotion", {{0, "5H"}, {1, "5S"}}, "5H",
     {{"columns.0", "5H"}, {"columns.1", "5S"}}, 0},
    {"a card never moves right", "perpetualMotion", {{0, "2D"}, {1, "5H"}, {2, "9C"}, {3, "5S"}}, "5H",
     {{"columns.1", "5H"}, {"columns.3", "5S"}}, 0},
    {"four of a kind dealt on top leave within the deal", "perpetualMotion",
     {{0, "2D"}, {1, "3D"}, {2, "4D"}, {3, "6D"}, {4, "5H"}, {5, "5S"}, {6, "5D"}, {7, "5C"}}, "stock",
     {{"waste", "5H 5S 5D 5C"}, {"columns.0", "2D"}, {"columns.3", "6D"}}, 1},
};

// Indices a row leaves out get the remaining cards from the king of spades down, so in the last
// row the piles start as KS, QS, JS and TS. Rows with three clicks first clear two piles: 2H and
// 3H go under the king, then the 5 has two spaces to choose from. From pile 3 it takes 0 rather
// than 2, from pile 1 it takes 3 rather than 0, which fits a search to the right that wraps round.
const std::vector<ClickCase> ACES_UP_CASES = {
    {"the 10 of hearts goes while the queen of hearts lies on another pile", "acesUp",
     {{0, "TH"}, {1, "2S"}, {2, "QH"}, {3, "3D"}}, "TH", {{"waste", "TH"}, {"columns.0", ""}}, 1},
    {"a higher card of another suit does not discard it", "acesUp", {{0, "TH"}, {1, "QS"}, {2, "2C"}, {3, "3D"}},
     "TH", {{"waste", ""}, {"columns.0", "TH"}}, 0},
    {"a lower card of its suit does not", "acesUp", {{0, "TH"}, {1, "9H"}, {2, "2C"}, {3, "3D"}}, "TH",
     {{"waste", ""}}, 0},
    {"an ace never goes, not even below a king", "acesUp", {{0, "AH"}, {1, "KH"}, {2, "2C"}, {3, "3D"}}, "AH",
     {{"waste", ""}, {"columns.0", "AH"}}, 0},
    {"a card on pile 3 goes into pile 0 before pile 2", "acesUp", {{0, "2H"}, {1, "KH"}, {2, "3H"}, {3, "5S"}},
     "2H 3H 5S", {{"waste", "2H 3H"}, {"columns.0", "5S"}, {"columns.2", ""}, {"columns.3", ""}}, 3},
    {"a card on pile 1 goes into pile 3 before pile 0", "acesUp", {{0, "2H"}, {1, "5S"}, {2, "KH"}, {3, "3H"}},
     "2H 3H 5S", {{"columns.0", ""}, {"columns.1", ""}, {"columns.3", "5S"}}, 3},
    {"the stock deals one card onto each pile", "acesUp", {{4, "2C"}, {5, "3C"}, {6, "4C"}, {7, "5C"}}, "stock",
     {{"columns.0", "KS 2C"}, {"columns.3", "TS 5C"}}, 1},
};

TEST_F(FourPileGamesTest, PerpetualMotionMovesCardsLeftAndFourOfAKindLeave)
{
    playClickCases(PERPETUAL_MOTION_CASES);
}

// Repeats the steps of a click case by hand, because the deck has to pass through acesHigh before
// it is dealt.
TEST_F(FourPileGamesTest, AcesUpDiscardsUnderAHigherCardOfTheSuitOrFillsASpace)
{
    for (const ClickCase &row : ACES_UP_CASES) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QString::fromLatin1(row.code), acesHigh(row.dealt));
        clicks(QString::fromLatin1(row.clicks));
        // Only the piles a row names are compared; an empty text stands for an empty pile.
        for (const auto &[name, cards] : row.piles)
            EXPECT_EQ(pileText(name), cards) << name.toStdString() << "\n" << driver->dump().toStdString();
        // A refused click must not count as a move, so the rows with a rejected card expect 0.
        EXPECT_EQ(table->moves, row.moves);
    }
}

TEST_F(FourPileGamesTest, EveryMoveIsUndoneAndRedoneWhole)
{
    // The first row leaves index 2 out, so pile 2 gets the king of spades and the 5 passes it on
    // the way to pile 1. In the second, the fives land and leave on one click, so undo has to
    // restore both halves together.
    checkRoundTrips({
        {"perpetual motion: a move left", "perpetualMotion", {{0, "2D"}, {1, "5H"}, {3, "5S"}}, "", "5S"},
        {"perpetual motion: a deal that sends four of a kind away", "perpetualMotion",
         {{0, "2D"}, {1, "3D"}, {2, "4D"}, {3, "6D"}, {4, "5H"}, {5, "5S"}, {6, "5D"}, {7, "5C"}}, "", "stock"},
        {"perpetual motion: a deal", "perpetualMotion", {}, "stock", "stock"},
    });
}

TEST_F(FourPileGamesTest, PerpetualMotionsGatherDealsAgainAndEachIsUndoneOnItsOwn)
{
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "with animations" : "without animations");
        CardEngine *table = deal(QStringLiteral("perpetualMotion"));
        lay({{"columns.0", "2H 3H 4H 5H 6H"}, {"columns.1", "2S 3S 4S"}, {"columns.3", "2D 3D"}});
        // Set after the deal and the layout, so that only the click and the undos below run with
        // the chosen setting.
        table->showAnimations = animations;
        const QString laid = driver->piles();
        clicks(QStringLiteral("stock"));
        // The gathered stock has pile 0 on top and each pile turned over, so its old bottom card
        // comes off first: 2H, 3H, 4H and 5H are dealt and 6H is next.
        EXPECT_EQ(pileText(QStringLiteral("stock")), QStringLiteral("#3D #2D #4S #3S #2S #6H"));
        for (const char *pile : {"columns.0 2H", "columns.1 3H", "columns.2 4H", "columns.3 5H"}) {
            const QStringList parts = QString::fromLatin1(pile).split(QLatin1Char(' '));
            EXPECT_EQ(pileText(parts[0]), parts[1]);
        }
        EXPECT_EQ(table->moves, 2) << "the gather and the deal";
        // The first undo takes back only the deal: all ten cards are on the stock again and the
        // columns stay empty. The second restores the piles as laid.
        table->undo();
        driver->settle();
        EXPECT_EQ(pileText(QStringLiteral("stock")), QStringLiteral("#3D #2D #4S #3S #2S #6H #5H #4H #3H #2H"));
        EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString()) << "the deal is not made again";
        table->undo();
        driver->settle();
        EXPECT_EQ(driver->piles(), laid);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(FourPileGamesTest, AfterAWinTheEmptyStockDoesNothing)
{
    checkWins({{"perpetualMotion", {{"stock", "#5C #5D #5S #5H"}}, "stock"}});
    // Taken from the finished game, so that a click on its empty stock can be shown neither to
    // gather the piles nor to let the clock run on.
    const int moves = engine->moves;
    const int time = engine->time;
    driver->clickStock();
    driver->advance(3000);
    EXPECT_EQ(engine->moves, moves);
    EXPECT_EQ(engine->time, time);
    // The 3 of diamonds goes because the ace of diamonds tops another pile, which leaves just the
    // four aces; 48 is the 52 cards less those four.
    checkWins({{"acesUp", {{"columns.0", "AH"}, {"columns.1", "AS"}, {"columns.2", "AD"}, {"columns.3", "AC 3D"}}, "3D"}},
              48);
}

TEST_F(FourPileGamesTest, AcesUpIsLostWithTheStockSpentAndFourSuitsOnTop)
{
    // Each row after the first changes one condition of the loss: a card left to deal, a space for
    // the 5 of clubs, or a 2 of hearts that the 5 of hearts outranks. The last keeps the lost
    // layout but changes the game, where an empty stock can gather the piles again.
    checkLossCases({
        {"four suits on top", "acesUp",
         {{"columns.0", "2H"}, {"columns.1", "3S"}, {"columns.2", "4D"}, {"columns.3", "5C"}}, true},
        {"cards on the stock", "acesUp",
         {{"columns.0", "2H"}, {"columns.1", "3S"}, {"columns.2", "4D"}, {"columns.3", "5C"}, {"stock", "#6C"}},
         false},
        {"an empty pile", "acesUp", {{"columns.0", "2H"}, {"columns.1", "3S"}, {"columns.2", "4D 5C"}}, false},
        {"two tops of one suit", "acesUp",
         {{"columns.0", "2H"}, {"columns.1", "3S"}, {"columns.2", "4D"}, {"columns.3", "5H"}}, false},
        {"perpetual motion is never lost", "perpetualMotion",
         {{"columns.0", "2H"}, {"columns.1", "3S"}, {"columns.2", "4D"}, {"columns.3", "5C"}}, false},
    });
}

} // namespace
