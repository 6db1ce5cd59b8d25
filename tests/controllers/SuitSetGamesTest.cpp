/*
 * Checks card games whose aim is whole suits from king to ace. A test calls deal() first and then
 * plays through the fixture's driver. Rules that hang on a few cards use maps from deal index to
 * card, while positions late in a game are set up card by card with HandLayout. Results are read
 * as pile text, column lengths, moves and score, and the undo tests save driver->piles() to
 * compare the whole table before a move with the table after its undo.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/HandLayout.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

// Also serves as the length of a suit: a deck of 104 cards holds 104 / 13 = 8 sets.
constexpr int KING = 13;

class SuitSetGamesTest : public RulesFixture
{
protected:
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
    QString columnLengths() const
    {
        QStringList lengths;
        for (int pile = 0; pile < driver->columns()->numberOfPlaceholders; ++pile)
            lengths << QString::number(driver->columns()->getPlaceholder(pile).length());
        return lengths.join(QLatin1Char(' '));
    }
    // A line counts when it belongs to a group and foundation() hands back that same line for its
    // number in the group, which leaves out other grouped lines. Games that keep their sets on the
    // columns give 0.
    int foundationCount() const
    {
        int count = 0;
        for (Line *line : driver->lines())
            count += line->groupOfPlaceholders && line == driver->foundation(line->currentGroupPlaceholderNumber);
        return count;
    }
};

// Spider deals column c's face-up top card at index 50 + c (columns 0 to 3)
// or 40 + c (4 to 9); Spiderette's columns get theirs at 0, 7, 13, 18, 22,
// 25 and 27; Simple Simon's at 49, 50, 51, 48, 44, 39, 33, 26, 18 and 9;
// Scorpion deals row r of column c at index 7r + c.
const std::vector<MoveCase> MOVE_CASES = {
    {"spider: a card goes onto any card one rank higher, whatever its suit", "spider4Suits",
     {{50, "6S"}, {51, "5H"}, {52, "7D"}},
     {{"5H", "columns.2", REFUSED}, {"5H", "columns.0", MOVES}},
     2},
    {"spider: only a run in one suit moves as a whole", "spider4Suits",
     {{50, "7C"}, {51, "6H"}, {52, "5H"}, {53, "4S"}, {44, "6D"}, {45, "5D"}, {46, "7S"}},
     {{"5H", "columns.1", MOVES},
      {"6H", "columns.0", MOVES},
      {"4S", "columns.0", MOVES},
      {"5H", "columns.4", REFUSED},
      {"4S", "columns.5", MOVES},
      {"6H", "columns.6", MOVES}},
     2},
    {"spiderette: an emptied column takes a run", "spiderette", {{0, "5H"}, {7, "6H"}},
     {{"5H", "columns.1", MOVES}, {"6H", "columns.0", MOVES}}},
    {"simple simon: any card goes onto one rank higher, and an emptied column takes anything", "simpleSimonKeepsSetsOnTableau",
     {{9, "4D"}, {18, "5S"}, {51, "KC"}},
     {{"4D", "columns.8", MOVES}, {"KC", "columns.9", MOVES}}},
    {"scorpion: a face-up card inside a column moves with all above it onto the next higher card of its suit",
     "scorpionKeepsSetsOnTableau",
     {{25, "5H"}, {47, "6S"}, {48, "6H"}},
     {{"5H", "columns.5", REFUSED}, {"5H", "columns.6", MOVES}}},
    {"scorpion: only a king fills an empty column", "scorpionMoveSetsToFoundations",
     {{4, "9C"}, {47, "TC"}, {48, "QH"}, {41, "KD"}},
     {{"9C", "columns.5", MOVES}, {"QH", "columns.4", REFUSED}, {"KD", "columns.4", MOVES}}},
    {"the foundations take no card by hand", "spider4Suits", {{50, "AH"}}, {{"AH", "foundation0", REFUSED}}, 2},
    {"the foundations take no card by hand, not even a king", "simpleSimonMoveSetsToFoundations", {{9, "KH"}},
     {{"KH", "foundation0", REFUSED}}},
};

// Moves in a case run in order on one deal, so later ones rely on earlier ones. In the case about
// runs in one suit, the 5H joins the 6H, both move onto the 7C, and the 4S lands on the 5H. The 6D
// then refuses the 5H, because the 4S on it breaks the suit. Once the 4S has left, the 6H and 5H
// move together again.
TEST_F(SuitSetGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(SuitSetGamesTest, NoCardGoesToAFoundationButAWholeSuit)
{
    // No column's top card is a 2 that the ace could go onto instead.
    CardEngine *table = deal(QStringLiteral("spider4Suits"),
                             DeckOrder::dealing({{50, "AH"}, {51, "7S"}, {52, "7C"}, {53, "7D"}, {44, "9S"}, {45, "9C"},
                                                 {46, "9D"}, {47, "8S"}, {48, "8C"}, {49, "8D"}},
                                                2));
    // A double click and addAnyCardsPossibleToFinalSlots() are both tried with the automatic
    // setting on. A lone ace is no whole suit, so neither may move it, and the unchanged move
    // count shows that it went to no other column either.
    table->moveCardsToFinalSlotsAutomatically = true;
    driver->doubleClick(faceUpCard(QStringLiteral("AH")));
    table->addAnyCardsPossibleToFinalSlots(true);
    EXPECT_EQ(table->moves, 0);
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).right(2), QStringLiteral("AH"));
    EXPECT_EQ(table->score, 0);
}

TEST_F(SuitSetGamesTest, TheFoundationSlotsShowTheirSuitsAndTheKing)
{
    const QString hdsc = QStringLiteral("Heart Diamond Spade Club Heart Diamond Spade Club");
    for (const auto &[code, suits] : std::vector<std::pair<const char *, QString>>{
             {"spider4Suits", hdsc},
             {"spider2Suits", QStringLiteral("Heart Spade Heart Spade Heart Spade Heart Spade")},
             {"spider1Suit", QStringLiteral("Spade Spade Spade Spade Spade Spade Spade Spade")},
             {"mrsMop", QStringLiteral("Heart Diamond Club Spade Heart Diamond Club Spade")}}) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code));
        QStringList shown;
        for (int index = 0; index < foundationCount(); ++index) {
            const Line *foundation = driver->foundation(index);
            shown << foundation->restrictedSuits.join(QLatin1Char(','));
            // The expected name is built from the slot's first allowed suit, so a Heart slot must
            // show CardPlaceholderHeartDisplay.
            EXPECT_EQ(foundation->placeholdersDisplay.front()->assetKind(),
                      QStringLiteral("CardPlaceholder%1Display").arg(foundation->restrictedSuits.value(0)));
            EXPECT_EQ(slotRank(QStringLiteral("foundation%1").arg(index)), QStringLiteral("K"));
            EXPECT_EQ(foundation->cardInSpace(), Line::ALLOW_NO_CARDS_AT_POSITION) << "the mark only shows";
        }
        EXPECT_EQ(shown.join(QLatin1Char(' ')), suits);
    }
}

// Column 4 of Spider is dealt at indices 4, 14, 24, 34 and 44 (its top): each
// card in turn goes onto the top card of one of the columns 5 to 9, and the
// column is empty.
const std::map<int, QString> EMPTIED_FIFTH_COLUMN = {{44, "5H"}, {45, "6H"}, {34, "7D"}, {46, "8D"}, {24, "9C"},
                                                     {47, "TC"}, {14, "JS"}, {48, "QS"}, {4, "2C"},  {49, "3C"}};

TEST_F(SuitSetGamesTest, TheStockDealsARowOnlyWhileNoColumnIsEmpty)
{
    // Five moves clear column 4, each taking its top card and so freeing the next one. The deal
    // puts 54 of 104 cards on the columns, which leaves 50 on the stock, and the five cards bring
    // columns 5 to 9 from 5 to 6.
    CardEngine *table = deal(QStringLiteral("spider4Suits"), DeckOrder::dealing(EMPTIED_FIFTH_COLUMN, 2));
    play(join({eachOnto(QStringLiteral("5H"), QStringLiteral("columns.5")),
               eachOnto(QStringLiteral("7D"), QStringLiteral("columns.6")),
               eachOnto(QStringLiteral("9C"), QStringLiteral("columns.7")),
               eachOnto(QStringLiteral("JS"), QStringLiteral("columns.8")),
               eachOnto(QStringLiteral("2C"), QStringLiteral("columns.9"))}));
    ASSERT_EQ(columnLengths(), QStringLiteral("6 6 6 6 0 6 6 6 6 6"));
    const int moves = table->moves;
    const int steps = table->undoArray.length();
    driver->clickStock();
    EXPECT_EQ(stockCount(), 50);
    EXPECT_EQ(table->moves, moves) << "no move is counted";
    EXPECT_EQ(table->undoArray.length(), steps) << "no step is opened";

    // One card from column 0 to column 4 gives 5 6 6 6 1 6 6 6 6 6. The row then adds one to each
    // column, and the stock falls from 50 to 40.
    Card *filler = driver->card(driver->columns(), 0);
    ASSERT_TRUE(driver->drag(filler, driver->columns(), 4));
    const QString before = driver->piles();
    driver->clickStock();
    EXPECT_EQ(stockCount(), 40);
    EXPECT_EQ(columnLengths(), QStringLiteral("6 7 7 7 2 7 7 7 7 7"));
    for (int pile = 0; pile < 10; ++pile)
        EXPECT_FALSE(driver->card(driver->columns(), pile)->showingBack()) << "column " << pile;
    EXPECT_EQ(table->moves, moves + 2) << "the filling move, then the row as one move";
    table->undo();
    EXPECT_EQ(driver->piles(), before) << "the row goes back as one step";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(SuitSetGamesTest, TheLastRowsReachOnlyTheFirstColumns)
{
    struct StockCase
    {
        const char *code;
        int rows;
        const char *afterLastRow;
    };
    // Spiderette deals 28 cards to its columns and keeps 24: three clicks give 21, and the fourth
    // has 3 cards left for columns 0 to 2, so column 0 ends with 1 + 3 + 1 = 5. The other game
    // deals 3 to each of seven columns and keeps 31: four full rows and a last one of 3 make 8 in
    // the first three columns and 7 in the rest.
    for (const StockCase &row : {StockCase{"spiderette", 4, "5 6 7 7 8 9 10"}, StockCase{"willOTheWisp", 5, "8 8 8 7 7 7 7"}}) {
        SCOPED_TRACE(row.code);
        CardEngine *table = deal(QString::fromLatin1(row.code));
        for (int click = 0; click < row.rows; ++click)
            driver->clickStock();
        EXPECT_EQ(stockCount(), 0);
        EXPECT_EQ(columnLengths(), QString::fromLatin1(row.afterLastRow));
        const int moves = table->moves;
        driver->clickStock();
        EXPECT_EQ(table->moves, moves) << "the empty stock does nothing";
        EXPECT_FALSE(driver->stock()->placeholdersDisplay.front()->highlighted);
    }
}

// Column 0 of one-pack Scorpion holds, from the bottom, the face-down indices
// 0, 7 and 14 and the face-up 21, 28, 35 and 42: the run from index 21 and
// then each card turned up go onto top cards of columns 4, 5, 6 and 1.
TEST_F(SuitSetGamesTest, ScorpionsStockGivesItsThreeCardsToTheFirstColumnsOnce)
{
    // The run from the 5H is four cards long, which takes column 4 from 7 to 11. Each card turned
    // up after it leaves alone and makes its target column 8 long.
    CardEngine *table = deal(QStringLiteral("scorpionMoveSetsToFoundations"),
                             DeckOrder::dealing({{21, "5H"}, {46, "6H"}, {14, "9C"}, {47, "TC"}, {7, "3D"}, {48, "4D"},
                                                 {0, "JS"}, {43, "QS"}}));
    play({{"5H", "columns.4", MOVES}, {"9C", "columns.5", MOVES}, {"3D", "columns.6", MOVES}, {"JS", "columns.1", MOVES}});
    ASSERT_EQ(columnLengths(), QStringLiteral("0 8 7 7 11 8 8"));
    // The three stock cards go to columns 0 to 2 although column 0 is empty, a state in which
    // Spider's stock refuses to deal.
    driver->clickStock();
    EXPECT_EQ(columnLengths(), QStringLiteral("1 9 8 7 11 8 8")) << "the empty column takes its card as well";
    for (int pile = 0; pile < 3; ++pile)
        EXPECT_FALSE(driver->card(driver->columns(), pile)->showingBack());
    const int moves = table->moves;
    driver->clickStock();
    EXPECT_EQ(table->moves, moves);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// Simple Simon's column 3 is dealt at indices 3, 13, 22, 30, 37, 43 and 48
// (its top), column 5 at 5, 15, 24, 32 and 39, column 9 at 9.
const std::map<int, QString> HEARTS_IN_TWO_RUNS = {{3, "KH"},  {13, "QH"}, {22, "JH"}, {30, "TH"}, {37, "9H"},
                                                  {43, "8H"}, {48, "7H"}, {5, "6H"},  {15, "5H"}, {24, "4H"},
                                                  {32, "3H"}, {39, "2H"}, {9, "AH"}};

TEST_F(SuitSetGamesTest, ACompletedSuitLeavesWithTheMoveThatCompletedItAndComesBackWithItsUndo)
{
    // Column 3 holds the KH down to the 7H and column 5 the 6H down to the 2H. The first move
    // joins them into twelve cards, and the AH from column 9 is the thirteenth.
    CardEngine *table = deal(QStringLiteral("simpleSimonMoveSetsToFoundations"), DeckOrder::dealing(HEARTS_IN_TWO_RUNS));
    play({{"6H", "columns.3", MOVES}});
    const QString beforeAce = driver->piles();
    ASSERT_TRUE(driver->drag(faceUpCard(QStringLiteral("AH")), driver->columns(), 3));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"));
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QString());
    EXPECT_EQ(table->score, 13);
    EXPECT_EQ(table->moves, 2) << "the set's removal is no move of its own";
    const QString afterAce = driver->piles();

    // One undo has to reverse both the set's way to the foundation and the ace's drag, along with
    // the score, and redo has to repeat both.
    table->undo();
    EXPECT_EQ(driver->piles(), beforeAce) << "the set back in its column, the ace where it came from";
    EXPECT_EQ(table->score, 0);
    table->redo();
    EXPECT_EQ(driver->piles(), afterAce);
    EXPECT_EQ(table->score, 13);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// Taking the ace of clubs off the hearts completes two suits with one move:
// the clubs where it lands and the hearts it leaves bare. Both go home with
// that move, and its undo brings both back.
TEST_F(SuitSetGamesTest, AMoveThatCompletesTwoSetsSendsBothHome)
{
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        CardEngine *table = deal(QStringLiteral("simpleSimonMoveSetsToFoundations"));
        Line *columns = driver->columns();
        Card *ace = nullptr;
        {
            // Column 0 gets the clubs from king to 2. Column 1 gets a whole heart suit with the
            // ace of clubs on top, which covers the finished set until the ace leaves. The braces
            // end the layout's life before the first drag.
            HandLayout layout(*driver);
            layout.putRun(QStringLiteral("Club"), 2, columns, 0);
            layout.putRun(QStringLiteral("Heart"), 1, columns, 1);
            ace = layout.take(QStringLiteral("AC"));
            layout.put(ace, columns, 1);
            // Spreads the other cards over columns 2 to 9, going from 9 back to 2, so that columns
            // 0 and 1 stay as built. The loop ends when takeAny() returns null.
            for (int pile = 2; Card *card = layout.takeAny(); pile = pile == 9 ? 2 : pile + 1)
                layout.put(card, columns, pile);
        }
        table->showAnimations = animate;
        ASSERT_TRUE(driver->drag(ace, columns, 0));
        driver->settle();
        EXPECT_EQ(pileText(QStringLiteral("foundation0")).left(2), QStringLiteral("KH"));
        EXPECT_EQ(pileText(QStringLiteral("foundation2")).left(2), QStringLiteral("KC"));
        EXPECT_EQ(table->score, 26);
        table->undo();
        driver->settle();
        // Undo gives back 12 clubs without their ace, and 13 hearts with that ace on top, 14
        // cards.
        EXPECT_EQ(columns->getPlaceholder(0).length(), 12);
        EXPECT_EQ(columns->getPlaceholder(1).length(), 14);
        EXPECT_EQ(table->score, 0);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(SuitSetGamesTest, ARunOfMixedSuitsStaysOnTheTable)
{
    // Changing index 37 alone keeps the ranks running from king to ace but puts a spade among the
    // hearts. Both moves below still succeed, as they join heart to heart, yet the thirteen cards
    // are no set.
    std::map<int, QString> mixed = HEARTS_IN_TWO_RUNS;
    mixed[37] = QStringLiteral("9S");
    deal(QStringLiteral("simpleSimonMoveSetsToFoundations"), DeckOrder::dealing(mixed));
    play({{"6H", "columns.3", MOVES}, {"AH", "columns.3", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QStringLiteral("KH QH JH TH 9S 8H 7H 6H 5H 4H 3H 2H AH"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QString());
}

// Spider's column 0 holds five face-down cards under the king of hearts (index
// 50); column 1 gives the queen to the 7, column 2 the 6 to the ace, each
// turned up as the card on it leaves.
TEST_F(SuitSetGamesTest, ASetTakenOffTurnsUpTheCardBeneathInTheSameStep)
{
    // Column 0 is dealt at 0, 10, 20, 30, 40 and 50, so the 9D at index 40 lies directly under the
    // king. Columns 1 and 2 hold the other hearts with the higher ranks nearer the top, so they
    // can be played one by one, the QH to the 7H and then the 6H to the 2H.
    CardEngine *table = deal(QStringLiteral("spider4Suits"),
                             DeckOrder::dealing({{50, "KH"}, {51, "QH"}, {41, "JH"}, {31, "TH"}, {21, "9H"}, {11, "8H"},
                                                 {1, "7H"}, {52, "6H"}, {42, "5H"}, {32, "4H"}, {22, "3H"}, {12, "2H"},
                                                 {2, "AH"}, {40, "9D"}},
                                                2));
    play(eachOnto(QStringLiteral("QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H"), QStringLiteral("columns.0")));
    const QString beforeAce = driver->piles();
    // This one drag moves the ace, sends the set home and turns up the 9D, and one undo must
    // reverse all three.
    ASSERT_TRUE(driver->drag(faceUpCard(QStringLiteral("AH")), driver->columns(), 0));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")).left(2), QStringLiteral("KH"));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).right(3), QStringLiteral(" 9D")) << "turned up";
    table->undo();
    EXPECT_EQ(driver->piles(), beforeAce);
    EXPECT_TRUE(driver->card(driver->columns(), 0, 4)->showingBack()) << "turned down again";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(SuitSetGamesTest, SpiderIsLostAsSoonAsFewerCardsThanColumnsAreLeftThere)
{
    // Both passes leave column 0 empty after the move and differ only in how many cards the
    // columns and the stock hold. The stock deals only while no column is empty, so nine cards,
    // which can't cover ten columns, mean a lost game, while ten still can. Three suits on the
    // foundations take 39 of the 104 cards, which leaves 56 or 55 for the stock.
    for (const int left : {9, 10}) {
        SCOPED_TRACE(left);
        CardEngine *table = deal(QStringLiteral("spider4Suits"));
        QSignalSpy lost(table, &CardEngine::gameLost);
        Line *columns = driver->columns();
        {
            HandLayout layout(*driver);
            for (int index = 0; index < 3; ++index)
                layout.putRun(driver->foundation(index)->restrictedSuits.value(0), 1, driver->foundation(index), 0);
            layout.put(layout.take(QStringLiteral("5H")), columns, 0);
            layout.put(layout.take(QStringLiteral("6C")), columns, 1);
            for (int pile = 2; pile < left; ++pile)
                layout.put(layout.takeAny(), columns, pile);
            while (Card *card = layout.takeAny())
                layout.put(card, driver->stock(), 0, true);
        }
        ASSERT_TRUE(driver->drag(faceUpCard(QStringLiteral("5H")), columns, 1));
        EXPECT_EQ(lost.count(), left < 10 ? 1 : 0) << stockCount() << " cards on the stock";
    }
}

TEST_F(SuitSetGamesTest, KeptSetsScoreTheCardsInSuitOrderOnAKingAtTheBottom)
{
    CardEngine *table = deal(QStringLiteral("simpleSimonKeepsSetsOnTableau"));
    Line *columns = driver->columns();
    Card *two = nullptr;
    {
        // Only column 0 may score: its KH, QH and JH give 3, and the TS ends the run because its
        // suit differs. Column 1 has no king at the bottom and column 2 starts with an ace, so
        // neither adds points.
        HandLayout layout(*driver);
        for (const char *text : {"KH", "QH", "JH", "TS"})
            layout.put(layout.take(QString::fromLatin1(text)), columns, 0);
        for (const char *text : {"QD", "JD"})
            layout.put(layout.take(QString::fromLatin1(text)), columns, 1);
        // The kings left lie above the bottom of column 2; its top card is a 2.
        layout.put(layout.take(QStringLiteral("AC")), columns, 2);
        // Held back before the loop takes everything else and put on last, so that the 2C is a top
        // card whose drag to the empty column 9 moves nothing with it.
        two = layout.take(QStringLiteral("2C"));
        while (Card *card = layout.takeAny())
            layout.put(card, columns, 2);
        layout.put(two, columns, 2);
    }
    ASSERT_TRUE(driver->drag(two, columns, 9));
    EXPECT_EQ(table->score, 3);
}

// Each game laid out as it would stand one move before the win: every whole
// suit but one home (on the foundations, or on the columns where the sets
// stay), the last suit from its king to its 2 on a column and its ace alone on
// another. Moving the ace onto the 2 wins.
TEST_F(SuitSetGamesTest, EverySetGameIsWonWhenItsLastSuitIsCompleted)
{
    for (const char *name : {"spider1Suit", "spider2Suits", "spider4Suits", "simpleSimonKeepsSetsOnTableau",
                             "simpleSimonMoveSetsToFoundations", "mrsMop", "spiderette", "willOTheWisp",
                             "scorpionKeepsSetsOnTableau", "scorpionMoveSetsToFoundations", "scorpion2Decks"}) {
        SCOPED_TRACE(name);
        CardEngine *table = deal(QString::fromLatin1(name));
        QSignalSpy won(table, &CardEngine::gameWon);
        Line *columns = driver->columns();
        Card *ace = nullptr;
        int deck = 0;
        int column = 0;
        {
            HandLayout layout(*driver);
            deck = static_cast<int>(layout.cards().size());
            // Lays out one set fewer than the deck holds: 104 / 13 = 8 gives seven, 52 / 13 = 4
            // gives three.
            for (int set = 0; set + 1 < deck / KING; ++set) {
                // With foundations, each run must have the suit of the slot it fills, and column
                // stays 0. Without them, the first card left names a suit that is still whole,
                // because cards leave the layout by whole suits, and each set takes its own
                // column. In scorpion2Decks seven sets fill columns 0 to 6, the eighth goes to
                // column 7 and its ace to column 8.
                if (set < foundationCount())
                    layout.putRun(driver->foundation(set)->restrictedSuits.value(0), 1, driver->foundation(set), 0);
                else
                    layout.putRun(layout.cards().front()->suit, 1, columns, column++);
            }
            // What is left is the suit of the one foundation still empty, where there are foundations.
            layout.putRun(layout.cards().front()->suit, 2, columns, column);
            // The last run stopped at the 2, so the one card left is its ace. The check that
            // follows fails if the deck did not divide into whole suits.
            ace = layout.takeAny();
            ASSERT_TRUE(layout.cards().empty());
            layout.put(ace, columns, column + 1);
        }
        ASSERT_TRUE(driver->drag(ace, columns, column)) << driver->dump().toStdString();
        EXPECT_TRUE(table->won());
        EXPECT_EQ(won.count(), 1);
        // Sets sent home and sets kept on the columns both score one point a card, so a won game
        // scores its full card count.
        EXPECT_EQ(table->score, deck);
        EXPECT_FALSE(table->allowInteraction());
    }
}

struct LayoutCase
{
    const char *code;
    // The stock, the columns' first and last pile origins and their pitch, the foundations.
    const char *layout;
};

TEST_F(SuitSetGamesTest, EachGameIsLaidOutOnItsOwnTable)
{
    // The numbers of a row hang together: the last column lies at the first plus one pitch for
    // each step, as in 85 + 9 * 81 = 814 for Spider's ten columns and 5 + 12 * 74 = 893 for the
    // thirteen of mrsMop.
    const std::vector<LayoutCase> cases = {
        {"spider4Suits", "stock 85,73 | columns 85,193 to 814,193 by 81"
                         " | foundations 247,73 328,73 409,73 490,73 571,73 652,73 733,73 814,73"},
        {"simpleSimonKeepsSetsOnTableau", "stock hidden | columns 112,193 to 841,193 by 81 | foundations"},
        {"simpleSimonMoveSetsToFoundations",
         "stock hidden | columns 112,193 to 841,193 by 81 | foundations 355,73 436,73 517,73 598,73"},
        {"mrsMop", "stock hidden | columns 5,193 to 893,193 by 74"
                   " | foundations 166,73 247,73 328,73 409,73 490,73 571,73 652,73 733,73"},
        {"spiderette", "stock 206,73 | columns 206,193 to 692,193 by 81 | foundations 449,73 530,73 611,73 692,73"},
        {"willOTheWisp", "stock 206,73 | columns 206,193 to 692,193 by 81 | foundations 449,73 530,73 611,73 692,73"},
        {"scorpionKeepsSetsOnTableau", "stock 206,73 | columns 206,193 to 692,193 by 81 | foundations"},
        {"scorpionMoveSetsToFoundations",
         "stock 206,73 | columns 206,193 to 692,193 by 81 | foundations 449,73 530,73 611,73 692,73"},
        {"scorpion2Decks", "stock hidden | columns 85,73 to 814,73 by 81 | foundations"},
    };
    for (const LayoutCase &row : cases) {
        SCOPED_TRACE(row.code);
        deal(QString::fromLatin1(row.code));
        const Line *stock = driver->stock();
        const Line *columns = driver->columns();
        const int last = columns->numberOfPlaceholders - 1;
        // Starting the list with the word itself gives a game without foundations a bare
        // "foundations" with no trailing space.
        QStringList foundations{QStringLiteral("foundations")};
        for (int index = 0; index < foundationCount(); ++index)
            foundations << origin(driver->foundation(index), 0);
        // The pitch comes from the first two columns alone, and the origin of the last one shows
        // whether the row as a whole keeps to it. A stock reads as hidden when its line shows no
        // placeholders.
        const QStringList parts{
            QStringLiteral("stock ") + (stock->showPlaceholders ? origin(stock, 0) : QStringLiteral("hidden")),
            QStringLiteral("columns %1 to %2 by %3")
                .arg(origin(columns, 0), origin(columns, last))
                .arg(columns->pileOrigin(1).x() - columns->pileOrigin(0).x()),
            foundations.join(QLatin1Char(' '))};
        EXPECT_EQ(parts.join(QStringLiteral(" | ")), QString::fromLatin1(row.layout));
    }
}

} // namespace
