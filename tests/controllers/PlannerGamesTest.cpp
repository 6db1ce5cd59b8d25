/*
 * Checks the games in which the stock feeds the waste one card at a time: Sir Tommy, Lady Betty,
 * Shifting, Strategy, Colours and Jubilee. A test fixes the deal order, and its steps must then
 * follow that order, because placing the waste card is what brings the next one. The results are
 * read as pile text, move counts, undo steps, suit limits and the texts on the slots. Positions
 * from late in a game are built by hand or by placing the whole stock on the columns.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/ControllerFactory.h"
#include "library/display/TextField.h"
#include "support/CardNotation.h"

#include <QSignalSpy>

namespace {

// The planner games deal one card to the waste and leave the rest on the
// stock, which brings each next card to the waste by itself: the card of deal
// index k is the k-th to reach the waste (counting from 0; Jubilee's eight
// kings come first).
class PlannerGamesTest : public RulesFixture
{
protected:
    // Leaves out the card already on the waste: with one pack it is 51 after a plain deal and 50
    // after the first placement.
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
    QString waste() const { return pileText(QStringLiteral("waste")); }
    // Places every card the waste brings onto the columns from the given one
    // on, in turn, until the stock and the waste are empty.
    void placeEveryCard(int firstColumn = 0)
    {
        // The columns before firstColumn stay untouched. With four columns and firstColumn 1 the
        // turns 0, 1, 2, 3 go to columns 1, 2, 3 and 1 again.
        const int columns = driver->columns()->numberOfPlaceholders - firstColumn;
        // The waste's top card is read afresh at the start of each turn, after settle has let the
        // next one arrive; a null card ends the loop. The game's columns have to take whatever the
        // waste brings, or the assertion below stops the placing early.
        for (int turn = 0; Card *card = driver->card(driver->waste()); ++turn) {
            ASSERT_TRUE(driver->drag(card, driver->columns(), firstColumn + turn % columns));
            driver->settle();
        }
    }
    // Clicks the card, which must lie face up on top of its pile, and lets it land.
    void click(const QString &notation)
    {
        Card *card = faceUpCard(notation);
        // A misspelt or face-down card stops the helper here, before a null pointer reaches the
        // driver.
        ASSERT_NE(card, nullptr) << notation.toStdString();
        driver->click(card);
        driver->settle();
    }
    // The suits each foundation of Colours takes while empty, "any" for all four.
    QString suitLimits() const
    {
        static const QStringList red{QStringLiteral("Heart"), QStringLiteral("Diamond")};
        static const QStringList black{QStringLiteral("Club"), QStringLiteral("Spade")};
        QStringList limits;
        for (int index = 0; index < 4; ++index) {
            const QStringList &suits = driver->foundation(index)->restrictedSuits;
            // The lists are compared with their order, hearts before diamonds and clubs before
            // spades. Whatever matches neither list reads as "any", a limit to one suit included,
            // so this text suits the Colours table and not the games with a foundation for each
            // suit.
            limits << (suits == red ? QStringLiteral("red") : suits == black ? QStringLiteral("black") : QStringLiteral("any"));
        }
        return limits.join(QLatin1Char(' '));
    }
    QString infoText(int foundation) const
    {
        return driver->foundation(foundation)->placeholdersDisplay.front()->infoText()->text();
    }
};

// Each line's pile origins as x,y, and whether the stock and the waste show their card counts.
TEST_F(PlannerGamesTest, TheTablesStandAsLaidOut)
{
    // Piles in a row stand 81 apart, as in 424, 505, 586 and 667. Sir Tommy's and Shifting's four
    // columns stand straight below the foundations, while Lady Betty's six start at 247 and
    // Strategy's eight at 166.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"sirTommy", "stock 232,72 counted | waste 313,72 | columns 424,192 505,192 586,192 667,192"
                     " | foundations 424,72 505,72 586,72 667,72"},
        {"ladyBetty", "stock 232,72 counted | waste 313,72 | columns 247,192 328,192 409,192 490,192 571,192 652,192"
                      " | foundations 424,72 505,72 586,72 667,72"},
        {"shifting", "stock 232,72 counted | waste 313,72 | columns 424,192 505,192 586,192 667,192"
                     " | foundations 424,72 505,72 586,72 667,72"},
        {"strategy", "stock 232,72 counted | waste 313,72 | columns 166,192 247,192 328,192 409,192 490,192 571,192"
                     " 652,192 733,192 | foundations 424,72 505,72 586,72 667,72"},
    };
    const auto origins = [](const Line *line) {
        QStringList at;
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
            at << QStringLiteral("%1,%2").arg(line->pileOrigin(pile).x()).arg(line->pileOrigin(pile).y());
        return at.join(QLatin1Char(' '));
    };
    for (const auto &[code, layout] : cases) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code));
        const TableDriver &d = *driver;
        QStringList foundations;
        // The driver gives null past the last foundation, which ends the loop without a fixed
        // count.
        for (int index = 0; d.foundation(index); ++index)
            foundations << origins(d.foundation(index));
        const auto counted = [](const Line *line) {
            return line->showNumberOfCardsAtPosition ? QStringLiteral(" counted") : QString();
        };
        // The whole table is compared as one string, so a failure shows the complete layout beside
        // the expected one. A line without a card count adds an empty string and leaves no mark.
        EXPECT_EQ(QStringLiteral("stock %1%2 | waste %3%4 | columns %5 | foundations %6")
                      .arg(origins(d.stock()), counted(d.stock()), origins(d.waste()), counted(d.waste()),
                           origins(d.columns()), foundations.join(QLatin1Char(' '))),
                  QString::fromLatin1(layout));
    }
}

TEST_F(PlannerGamesTest, PlacingTheWasteCardBringsTheNextOneInTheSameStep)
{
    for (const char *code : {"sirTommy", "ladyBetty", "shifting", "strategy"}) {
        SCOPED_TRACE(code);
        // Index 0 is on the waste after the deal and index 1 is on top of the stock, so the 5 of
        // diamonds has to follow the 9 of clubs.
        CardEngine *table = deal(QString::fromLatin1(code), DeckOrder::dealing({{0, "9C"}, {1, "5D"}}));
        const QString dealt = driver->piles();
        play({{"9C", "columns.0", MOVES}});
        EXPECT_EQ(waste(), QStringLiteral("5D"));
        // Of the 52 cards one lies on the column and one on the waste.
        EXPECT_EQ(stockCount(), 50);
        EXPECT_EQ(table->moves, 1);
        // Two cards have moved, the placed one and its successor, but they share a single undo
        // step; otherwise one undo would leave the table halfway between two turns.
        EXPECT_EQ(table->undoArray.length(), 1);
        const QString placed = driver->piles();
        table->undo();
        EXPECT_EQ(driver->piles(), dealt);
        // The # marks a card lying face down. The undo has to turn the 5 over again as well as
        // return it to the stock.
        EXPECT_EQ(CardNotation::write(driver->card(driver->stock())), QStringLiteral("#5D")) << "back face down";
        table->redo();
        EXPECT_EQ(driver->piles(), placed);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// One row of the click test: a fixed deal, the drags that set the position up, and the clicks
// tried on it. Successful clicks are undone, so the clicks of a row all start from the same
// position.
struct ClickCase
{
    const char *name;
    const char *code;
    std::map<int, QString> dealt;
    Steps steps;
    // Clicked in turn: the foundation each card should reach, or "" where it stays put.
    std::vector<std::pair<QString, QString>> clicks;
};

// The last card named in a deal is the one on the waste when the clicks come. In the first row
// foundations 0 and 2 both hold an ace that would take the 2 of spades, and the lower index wins.
// In Lady Betty the suit counts: the ace of hearts on foundation 0 is no help to the 2 of clubs.
// In Strategy's row the 9 of diamonds on the waste keeps the columns locked.
const std::vector<ClickCase> CLICK_CASES = {
    {"sir tommy: a 2 of any suit goes onto the first foundation holding an ace",
     "sirTommy",
     {{0, "AH"}, {1, "2S"}, {2, "AC"}, {3, "9D"}},
     {{"AH", "foundation0", MOVES}, {"2S", "columns.1", MOVES}, {"AC", "foundation2", MOVES}},
     {{"2S", "foundation0"}}},
    {"sir tommy: a card that fits nowhere stays", "sirTommy", {{0, "5H"}, {1, "9D"}},
     {{"5H", "columns.0", MOVES}}, {{"5H", ""}}},
    {"lady betty: a 2 of clubs waits for the ace of clubs on the club foundation",
     "ladyBetty",
     {{0, "2C"}, {1, "AH"}, {2, "AC"}, {3, "9D"}},
     {{"2C", "columns.0", MOVES}, {"AH", "foundation0", MOVES}},
     {{"2C", ""}}},
    {"lady betty: the ace of clubs goes onto the club foundation only, then the 2 by a click",
     "ladyBetty",
     {{0, "2C"}, {1, "AC"}, {2, "9D"}},
     {{"2C", "columns.0", MOVES}, {"AC", "foundation0", REFUSED}, {"AC", "foundation2", MOVES}},
     {{"2C", "foundation2"}}},
    {"strategy: a column card cannot be taken while the waste holds a card", "strategy", {{0, "2H"}, {1, "9D"}},
     {{"2H", "columns.0", MOVES}}, {{"2H", ""}}},
};

TEST_F(PlannerGamesTest, AClickOnAColumnsTopCardSendsItToTheFirstFoundationThatTakesIt)
{
    for (const ClickCase &row : CLICK_CASES) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt));
        play(row.steps);
        for (const auto &[card, home] : row.clicks) {
            SCOPED_TRACE(card.toStdString());
            // Taken again for each click, so that a refused one can be shown to change neither the
            // piles nor the counts, and the undo after a good one has an exact position to return
            // to.
            const QString before = driver->piles();
            const int moves = table->moves;
            const int steps = table->undoArray.length();
            click(card);
            // No home is named: the card must stay, and the click may leave no undo step that a
            // player would have to go back through.
            if (home.isEmpty()) {
                EXPECT_EQ(driver->piles(), before);
                EXPECT_EQ(table->moves, moves);
                EXPECT_EQ(table->undoArray.length(), steps);
                continue;
            }
            EXPECT_TRUE(pileText(home).endsWith(card)) << driver->dump().toStdString();
            EXPECT_EQ(table->moves, moves + 1);
            EXPECT_EQ(table->undoArray.length(), steps + 1);
            table->undo();
            EXPECT_EQ(driver->piles(), before);
        }
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(PlannerGamesTest, OnlyAColumnsTopCardCanBeClicked)
{
    CardEngine *table = deal(QStringLiteral("sirTommy"), DeckOrder::dealing({{0, "AH"}, {1, "2D"}, {2, "KS"}, {3, "9C"}}));
    // The ace on foundation 0 would take the 2 of diamonds, as Sir Tommy ignores suits. The king
    // on top of it is thus the one thing that holds it back.
    play({{"AH", "foundation0", MOVES}, {"2D", "columns.0", MOVES}, {"KS", "columns.0", MOVES}});
    const QString before = driver->piles();
    const int moves = table->moves;
    click(QStringLiteral("2D"));
    EXPECT_EQ(driver->piles(), before) << "the 2 lies under the king";
    EXPECT_EQ(table->moves, moves);
}

TEST_F(PlannerGamesTest, ShiftingMovesAColumnCardOntoTheNextRankOrAKingIntoASpace)
{
    // The order of the steps prepares the spaces. The 7 leaves column 1 empty when it goes onto
    // the 8, the king arrives from the waste on column 3, and the queen goes onto the 9 because a
    // waste card may go anywhere. The king then moves to column 1 and empties column 3, where the
    // queen is refused for not being a king; she can still go onto him.
    playCases({
        {"a 7 goes onto an 8 of another suit, not onto a 9; the waste card goes anywhere", "shifting",
         {{0, "8H"}, {1, "7S"}, {2, "9D"}, {3, "KC"}, {4, "QD"}, {5, "4C"}},
         {{"8H", "columns.0", MOVES},
          {"7S", "columns.1", MOVES},
          {"9D", "columns.2", MOVES},
          {"7S", "columns.2", REFUSED},
          {"7S", "columns.0", MOVES},
          {"KC", "columns.3", MOVES},
          {"QD", "columns.2", MOVES},
          {"KC", "columns.1", MOVES},
          {"QD", "columns.3", REFUSED},
          {"QD", "columns.1", MOVES}}},
    });
}

// Every card on the columns, the 3 of diamonds last on the waste; the top
// cards 3D (once placed), 9H, 8S and 5C leave one move: the 8 of spades onto
// the 9 of hearts, a column the columns' own drop search does not pick. With
// the 10 of hearts in the 9's place nothing is left.
TEST_F(PlannerGamesTest, ShiftingIsLostOnlyWhenNoShiftIsLeft)
{
    for (const bool shiftLeft : {true, false}) {
        SCOPED_TRACE(shiftLeft ? "a shift is left" : "no shift is left");
        CardEngine *table = deal(QStringLiteral("shifting"));
        QSignalSpy lost(table, &CardEngine::gameLost);
        TableDriver &d = *driver;
        // The place in this list is the column of the card. In the second pass the tops are 3, 10,
        // 8 and 5, no two of them neighbours in rank, and no ace is among them to start a
        // foundation.
        const QStringList tops{QStringLiteral("3D"), shiftLeft ? QStringLiteral("9H") : QStringLiteral("TH"),
                               QStringLiteral("8S"), QStringLiteral("5C")};
        std::vector<Card *> cards = d.allCards();
        std::map<int, Card *> topCards;
        int column = 0;
        // Takes the dealt table apart card by card. Stock cards are turned face up, the four
        // chosen tops are set aside, and the other 48 go round the columns, twelve to each.
        for (Card *card : cards) {
            card->placeholders->removeCards({card});
            if (card->showingBack())
                card->turnover();
            const int top = static_cast<int>(tops.indexOf(CardNotation::write(card)));
            if (top >= 0)
                topCards[top] = card;
            else
                d.columns()->addCard(card, column++ % 4, false, -1, true, false);
        }
        // Columns 1 to 3 get their tops after the rest, so these lie uncovered. Column 0 waits for
        // the 3 of diamonds, which comes from the waste.
        for (int pile = 1; pile < 4; ++pile)
            d.columns()->addCard(topCards.at(pile), pile, false, -1, true, false);
        d.waste()->addCard(topCards.at(0), 0, false, -1, true, false);
        // The position was laid without a move of the game. This drag is a real one, and it
        // empties the waste, so the loss is judged after it with nothing left to place.
        ASSERT_TRUE(d.drag(topCards.at(0), d.columns(), 0));
        d.settle();
        EXPECT_EQ(lost.count(), shiftLeft ? 0 : 1) << d.dump().toStdString();
        // Playing the shift shows that the move counted as left is one the table accepts.
        if (shiftLeft)
            play({{"8S", "columns.1", MOVES}});
        EXPECT_EQ(d.invariantViolations(), QString());
    }
}

// The stock spent and no card able to go home (the rest of the pack lies on
// one full foundation): the last waste card still has a place on any column
// that holds cards, though the columns' own drop search picks the empty one.
TEST_F(PlannerGamesTest, ShiftingIsNotLostWhileTheLastWasteCardHasAPlace)
{
    // The ranks 5, 9, jack and 3 allow no shift, and there is no king to fill a space. In the
    // first two rows it is therefore the waste card alone that keeps the game going; in the third
    // it has been placed and the game is lost.
    checkLossCases({
        {"the waste card, the first column empty", "shifting",
         {{"waste", "5H"}, {"columns.1", "9C"}, {"columns.2", "JD"}, {"columns.3", "3S"}}, false, 0, "foundation0"},
        {"the waste card, the first column holding a card", "shifting",
         {{"waste", "5H"}, {"columns.0", "9C"}, {"columns.2", "JD"}, {"columns.3", "3S"}}, false, 0, "foundation0"},
        {"the waste card placed, no shift left", "shifting",
         {{"columns.0", "5H"}, {"columns.1", "9C"}, {"columns.2", "JD"}, {"columns.3", "3S"}}, true, 0,
         "foundation0"},
    });
}

TEST_F(PlannerGamesTest, StrategySendsTheAcesHomeAndOpensTheColumnsOnceEveryCardIsPlaced)
{
    // Dealt next to last, the 2 of hearts lies on top of a column once every card is placed.
    CardEngine *table = deal(QStringLiteral("strategy"),
                             DeckOrder::dealing({{0, "5H"}, {1, "AS"}, {2, "9D"}, {50, "2H"}, {51, "9C"}}));
    const QString dealt = driver->piles();
    // Placing the 5 brings the ace of spades, which goes straight to its foundation, and that
    // brings the 9 of diamonds. The whole chain is one move and one undo step.
    play({{"5H", "columns.0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("AS")) << "the ace went home by itself";
    EXPECT_EQ(waste(), QStringLiteral("9D"));
    EXPECT_EQ(table->moves, 1);
    EXPECT_EQ(table->undoArray.length(), 1);
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    table->redo();

    // The aces still to come leave the waste by themselves, so the loop here deals with the other
    // cards. It has to run to the end, since the columns stay locked while the waste holds a card.
    placeEveryCard();
    ASSERT_EQ(stockCount(), 0);
    ASSERT_EQ(waste(), QString());
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    const int moves = table->moves;
    click(QStringLiteral("2H"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H"));
    EXPECT_EQ(table->moves, moves + 1);
    // An undo that brings a card back to the waste locks the columns again.
    table->undo();
    // The first undo took the 2 of hearts back from the foundation; this one takes back the
    // placing of the 9 of clubs, dealt last.
    table->undo();
    ASSERT_EQ(waste(), QStringLiteral("9C"));
    const QString locked = driver->piles();
    click(QStringLiteral("2H"));
    EXPECT_EQ(driver->piles(), locked);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(PlannerGamesTest, StrategysDealtAceGoesHomeAtOnce)
{
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "animated" : "at once");
        // The table is made by hand because the deal order and the animation setting have to be in
        // place before adopt, so that the opening deal already runs under them.
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QStringLiteral("strategy"));
        made->allCardsRandom = DeckOrder::dealing({{0, "AD"}, {1, "7C"}});
        made->showAnimations = animations;
        adopt(made.release());
        driver->settle();
        EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AD"));
        EXPECT_EQ(waste(), QStringLiteral("7C"));
        // One card is on the foundation and one on the waste, which leaves 50 of the 52.
        EXPECT_EQ(stockCount(), 50);
        // The ace's trip belongs to the deal and must not count as a move of the player's.
        EXPECT_EQ(driver->engine().moves, 0);
    }
}

TEST_F(PlannerGamesTest, TheSpentStockOffersNoRedeal)
{
    for (const char *code : {"sirTommy", "ladyBetty", "shifting", "strategy"}) {
        SCOPED_TRACE(code);
        CardEngine *table = deal(QString::fromLatin1(code));
        placeEveryCard();
        EXPECT_EQ(waste(), QString());
        const QString spent = driver->piles();
        const int moves = table->moves;
        driver->clickStock();
        // A click on the empty stock slot must not leave it marked as chosen either.
        EXPECT_FALSE(driver->stock()->placeholdersDisplay.front()->highlighted);
        EXPECT_EQ(driver->piles(), spent);
        EXPECT_EQ(table->moves, moves);
    }
}

TEST_F(PlannerGamesTest, ColoursFoundationsStartAtTwoToFiveInAnySuit)
{
    // Before a card lies on a foundation the rank is fixed but the suit is open; the first card
    // played there settles the colours.
    deal(QStringLiteral("colours"));
    QStringList ranks;
    for (int index = 0; index < 4; ++index)
        ranks << slotRank(QStringLiteral("foundation%1").arg(index));
    EXPECT_EQ(ranks.join(QLatin1Char(' ')), QStringLiteral("2 3 4 5"));
    EXPECT_EQ(suitLimits(), QStringLiteral("any any any any"));
}

// One row of the colour test. The limits are the four foundations' suits in order, compared after
// the last step.
struct ColourCase
{
    const char *name;
    std::map<int, QString> dealt;
    Steps steps;
    const char *limits;
};

// Foundations 0 and 2 form one pair, 1 and 3 the other. In the first row the 3 of hearts is
// refused by foundation 0 for its rank, since that one starts at 2. The 2 of hearts then makes 0
// and 2 red, so foundation 2, which starts at 4, refuses the 4 of clubs and takes the 4 of
// diamonds. In the last row a red 3 on foundation 1 turns the pattern round to "black red black
// red".
const std::vector<ColourCase> COLOUR_CASES = {
    {"a red 2 first: its pair takes red, the other pair black",
     {{0, "3H"}, {1, "2H"}, {2, "4C"}, {3, "4D"}, {4, "3S"}, {5, "9C"}},
     {{"3H", "foundation0", REFUSED},
      {"3H", "columns.0", MOVES},
      {"2H", "foundation0", MOVES},
      {"4C", "foundation2", REFUSED},
      {"4C", "columns.1", MOVES},
      {"4D", "foundation2", MOVES},
      {"3S", "foundation1", MOVES}},
     "red black red black"},
    {"a black 3 first, on the second foundation", {{0, "3C"}, {1, "2S"}, {2, "2D"}, {3, "9C"}},
     {{"3C", "foundation1", MOVES}, {"2S", "foundation0", REFUSED}, {"2S", "columns.0", MOVES},
      {"2D", "foundation0", MOVES}},
     "red black red black"},
    {"on a red 3 goes a red 4, not a black one", {{0, "3D"}, {1, "4C"}, {2, "4H"}, {3, "9C"}},
     {{"3D", "foundation1", MOVES}, {"4C", "foundation1", REFUSED}, {"4C", "columns.0", MOVES},
      {"4H", "foundation1", MOVES}},
     "black red black red"},
};

TEST_F(PlannerGamesTest, TheFirstCardOnAFoundationFixesTheColoursOfBothPairs)
{
    for (const ColourCase &row : COLOUR_CASES) {
        SCOPED_TRACE(row.name);
        deal(QStringLiteral("colours"), DeckOrder::dealing(row.dealt));
        play(row.steps);
        EXPECT_EQ(suitLimits(), QString::fromLatin1(row.limits));
    }
}

TEST_F(PlannerGamesTest, ARed2SentByAClickFixesTheColoursLikeADraggedOne)
{
    deal(QStringLiteral("colours"), DeckOrder::dealing({{0, "2D"}, {1, "9C"}}));
    // The 2 goes to a column first, so that the click and not a drag brings it to the foundation.
    // Both ways have to set the limits.
    play({{"2D", "columns.3", MOVES}});
    click(QStringLiteral("2D"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("2D"));
    EXPECT_EQ(suitLimits(), QStringLiteral("red black red black"));
}

TEST_F(PlannerGamesTest, AfterTheKingComesTheAceOfItsColourAndAFullFoundationTakesNothing)
{
    CardEngine *table = deal(QStringLiteral("colours"), DeckOrder::dealing({{0, "AC"}, {1, "AD"}, {2, "2D"}, {3, "9C"}}));
    // Twelve hearts from the 2 to the king are put there directly. None of them is among the cards
    // named in the deal, so the aces and the 2 of diamonds still reach the waste in that order.
    put(QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"), QStringLiteral("foundation0"));
    play({{"AC", "foundation0", REFUSED}, {"AC", "columns.0", MOVES}, {"AD", "foundation0", MOVES}});
    EXPECT_EQ(driver->foundation(0)->getPlaceholder(0).length(), 13);
    // After an ace a red 2 would be next in rank, so the refusal shows that thirteen cards close
    // the foundation.
    play({{"2D", "foundation0", REFUSED}});
    EXPECT_FALSE(table->won());
}

TEST_F(PlannerGamesTest, UndoAndRedoKeepTheColourLimitsTrue)
{
    CardEngine *table = deal(QStringLiteral("colours"), DeckOrder::dealing({{0, "2H"}, {1, "3S"}, {2, "9C"}}));
    play({{"2H", "foundation0", MOVES}});
    ASSERT_EQ(suitLimits(), QStringLiteral("red black red black"));
    table->undo();
    EXPECT_EQ(suitLimits(), QStringLiteral("any any any any")) << "the only foundation card went back";
    // The limits also show on the slots as suit marks. With the limits lifted, all four marks have
    // to be visible again on all four foundations.
    for (int index = 0; index < 4; ++index) {
        const Placeholder *slot = driver->foundation(index)->placeholdersDisplay.front();
        for (const char *suit : {"Heart", "Diamond", "Club", "Spade"}) {
            const QGraphicsObject *mark = slot->suitMark(QString::fromLatin1(suit));
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(mark->isVisible()) << index << " " << suit;
        }
    }
    table->redo();
    EXPECT_EQ(suitLimits(), QStringLiteral("red black red black"));
    play({{"3S", "foundation1", MOVES}});
    // The limits follow from what still lies on the foundations. Clearing them at each undo would
    // be wrong here, because the 2 of hearts stays on foundation 0.
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QString());
    EXPECT_EQ(suitLimits(), QStringLiteral("red black red black")) << "the 2 of hearts still decides";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// Jubilee deals the kings first: naming them for deal indices 0 to 7 leaves
// the other cards where they are named.
std::map<int, QString> jubileeDeal(const std::map<int, QString> &more)
{
    // Two packs hold two kings of each suit, so each is named twice. The entries in more should
    // start at index 8, which is the first card on the waste.
    return DeckOrder::with({{0, "KH"}, {1, "KH"}, {2, "KD"}, {3, "KD"}, {4, "KC"}, {5, "KC"}, {6, "KS"}, {7, "KS"}},
                           more);
}

TEST_F(PlannerGamesTest, JubileeStartsEveryFoundationWithItsKing)
{
    CardEngine *table = deal(QStringLiteral("jubilee"));
    // The eight kings score a point each although the deal put them there.
    EXPECT_EQ(table->score, 8);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(driver->card(driver->foundation(index))->number, 13);
        // value(0) gives an empty string for a foundation without a suit limit, so a missing limit
        // fails the comparison instead of reading past the list.
        EXPECT_EQ(driver->card(driver->foundation(index))->suit, driver->foundation(index)->restrictedSuits.value(0));
        EXPECT_EQ(infoText(index), QStringLiteral("Next - A"));
    }
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
}

TEST_F(PlannerGamesTest, JubileeFoundationsFollowTheirOrder)
{
    CardEngine *table = deal(QStringLiteral("jubilee"),
                             DeckOrder::dealing(jubileeDeal({{8, "AH"}, {9, "2H"}, {10, "JH"}, {11, "AH"},
                                                             {12, "AS"}, {13, "9C"}}),
                                                2));
    // The order runs king, ace, jack, 2, 10. The 2 of hearts is therefore refused right after the
    // ace, and the jack is refused by foundation 4, which holds its king alone and waits for an
    // ace. Foundation 4 is the second one for hearts and advances apart from foundation 0.
    play({{"AH", "foundation0", MOVES},
          {"2H", "foundation0", REFUSED},
          {"2H", "columns.0", MOVES},
          {"JH", "foundation4", REFUSED},
          {"JH", "foundation0", MOVES},
          {"AH", "foundation4", MOVES},
          {"AS", "columns.1", MOVES}});
    EXPECT_EQ(infoText(0), QStringLiteral("Next - 2"));
    EXPECT_EQ(infoText(4), QStringLiteral("Next - J"));
    click(QStringLiteral("2H"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("KH AH JH 2H"));
    EXPECT_EQ(infoText(0), QStringLiteral("Next - 10"));
    click(QStringLiteral("AS"));
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("KS AS")) << "the first spade foundation";
    // Eight kings, the ace, jack and 2 on foundation 0, the ace on foundation 4 and the ace of
    // spades make 13.
    EXPECT_EQ(table->score, 13);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(PlannerGamesTest, AFullJubileeFoundationShowsNoText)
{
    deal(QStringLiteral("jubilee"), DeckOrder::dealing(jubileeDeal({{8, "QD"}, {9, "9C"}}), 2));
    // With the king already there these eleven cards make twelve. They lie in the foundation's own
    // order, low cards rising and high cards falling until they meet at the 6, so that the queen
    // is the last one wanted.
    put(QStringLiteral("AD JD 2D TD 3D 9D 4D 8D 5D 7D 6D"), QStringLiteral("foundation1"));
    EXPECT_EQ(infoText(1), QStringLiteral("Next - Q"));
    play({{"QD", "foundation1", MOVES}});
    EXPECT_EQ(infoText(1), QString());
}

TEST_F(PlannerGamesTest, JubileeRedealsGatherTheColumnsTwice)
{
    CardEngine *table = deal(QStringLiteral("jubilee"), std::nullopt);
    const QString full = QStringLiteral("Redeals: 2");
    ASSERT_EQ(stockInfoText(), full);
    driver->clickSlot(driver->stock());
    // Of the 104 cards eight kings are on the foundations and one card is on the waste.
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 95) << "no redeal while the stock and the waste hold cards";
    // The first column stays empty, so the second one's bottom card comes back first.
    placeEveryCard(1);
    const QString before = driver->piles();
    // Kept as a pointer, since after the redeal the card has to be recognised on the waste. Column
    // 1 is the first that holds cards, so its bottom card leads the new stock.
    Card *bottom = driver->card(driver->columns(), 1, 0);
    const int moves = table->moves;
    driver->clickSlot(driver->stock());
    driver->settle();
    EXPECT_EQ(driver->waste()->getPlaceholder(0).tailItem(), bottom);
    // The 96 cards from the columns come back, and one of them goes on to the waste in the same
    // move.
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 95);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    EXPECT_EQ(table->moves, moves + 1);
    const QString after = driver->piles();
    table->undo();
    EXPECT_EQ(driver->piles(), before);
    // The undo has to give the redeal back along with the cards, or the player would lose one by
    // looking.
    EXPECT_EQ(stockInfoText(), full);
    table->redo();
    EXPECT_EQ(driver->piles(), after);
    // This round uses all the columns again and leads to the second redeal, after which the slot
    // shows no text.
    placeEveryCard();
    driver->clickSlot(driver->stock());
    driver->settle();
    EXPECT_EQ(stockInfoText(), QString());
    placeEveryCard();
    const QString spent = driver->piles();
    driver->clickSlot(driver->stock());
    driver->settle();
    EXPECT_EQ(driver->piles(), spent) << "no third redeal";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(PlannerGamesTest, NoJubileeRedealWhileACardMoves)
{
    std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QStringLiteral("jubilee"));
    made->showAnimations = true;
    adopt(made.release());
    driver->settle();
    // Stops when the stock is empty, one card earlier than placeEveryCard would: the last card is
    // still on the waste and is needed for the flight below.
    while (driver->stock()->getPlaceholder(0).length() > 0) {
        ASSERT_TRUE(driver->drag(driver->card(driver->waste()), driver->columns(), 0));
        driver->settle();
    }
    // The last card placed by two clicks flies to its column.
    driver->click(driver->card(driver->waste()));
    driver->click(driver->card(driver->columns(), 0));
    // Makes sure a card really is in flight; if it had landed already, the click on the stock
    // would test nothing.
    ASSERT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
    driver->clickSlot(driver->stock());
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    driver->settle();
    // The same click, repeated after the landing, does redeal, so the earlier refusal was due to
    // the moving card.
    driver->clickSlot(driver->stock());
    driver->settle();
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 95);
}

} // namespace
