/*
 * Checks the solitaire games whose tableau is three rows of small fans: layout, building rules,
 * redeals from the stock slot, and the draw that frees one buried card. Tests deal a game by its
 * code, act through the fixture's driver as a player would, then compare the table as text: pile
 * contents, fan sizes, slot captions. Some swap the dealt cards for a hand-made layout first, so
 * that the position under test is known exactly. With animations on, driver->advance() stops in
 * the middle of a redeal and driver->settle() lets it run out; without them the result is read
 * straight after the click.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/HandLayout.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>

namespace {

// Adds to the fixture the fan games' own readers and layout builders. The readers go through
// driver to the current table and keep no copy, so a value needed for a later comparison must be
// saved before the next action.
class FanGamesTest : public RulesFixture
{
protected:
    // The fans' sizes, row by row ("3 3 3 3 3 3 | ...").
    QString fanSizes() const
    {
        // An empty fan still counts, as 0, so the text shows where the gaps are as well as how
        // many cards lie where. The lengths of the rows come from the lines themselves: Trefoil's
        // last row yields four numbers, not six.
        QStringList rows;
        for (int row = 0; row < 3; ++row) {
            QStringList sizes;
            const Line *line = driver->temporaryLine(row);
            for (int fan = 0; fan < line->numberOfPlaceholders; ++fan)
                sizes << QString::number(line->getPlaceholder(fan).length());
            rows << sizes.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }
    // The cards of all three rows without their places. Empty fans add nothing, because empty
    // parts are skipped, and the sort removes the order, so two results are equal exactly when the
    // same cards lie in the fans, however they were shuffled.
    QStringList fanCards() const
    {
        QStringList cards;
        for (int row = 0; row < 3; ++row) {
            for (int fan = 0; fan < driver->temporaryLine(row)->numberOfPlaceholders; ++fan)
                cards << pileText(QStringLiteral("slots%1.%2").arg(row).arg(fan)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        cards.sort();
        return cards;
    }
    // Falls to 0 once a redeal has dealt everything out again; a count above 0 is how the tests
    // know they have caught a redeal while it is still gathering.
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
    Placeholder *stockSlot() const { return driver->stock()->placeholdersDisplay.front(); }
    // The draw is the first loose slot of the table. Games without a draw have none and yield
    // nullptr, which the layout test relies on; drawText() and drawSelected() dereference the
    // result unchecked, so they are only for a table that has a draw.
    Placeholder *drawSlot() const
    {
        const std::vector<Placeholder *> loose = driver->looseSlots();
        return loose.empty() ? nullptr : loose.front();
    }
    QString drawText() const { return drawSlot()->infoText()->text(); }
    bool drawSelected() const { return drawSlot()->highlightedAndSelected; }
    // The deal of "laBelleLucieWithADraw" gathered and dealt again twice: its last deal.
    CardEngine *lastDealWithADraw()
    {
        // The game allows two redeals, so two clicks leave none, and only then does the draw
        // become available. The returned table already counts two moves, which is why tests
        // compare against a saved count instead of a fixed number.
        CardEngine *table = deal(QStringLiteral("laBelleLucieWithADraw"));
        driver->clickStock();
        driver->clickStock();
        return table;
    }

    // Sends the cards not placed yet that `home` picks up their foundations, lowest first.
    void sendHome(HandLayout &layout, const std::function<bool(const Card *)> &home)
    {
        // A reference to the layout's own list, so erasing below is what marks a card as placed.
        std::vector<Card *> &cards = layout.cards();
        // Sorted from high to low and walked from the back, the cards come lowest first, so each
        // foundation is filled upward from its ace. Erasing at the current index then shifts only
        // entries already visited, and the indices still to come stay valid.
        std::sort(cards.begin(), cards.end(), [](Card *a, Card *b) { return a->number > b->number; });
        for (auto at = cards.size(); at-- > 0;) {
            Card *card = cards[at];
            if (!home(card))
                continue;
            // Taken off the list before it is put down, since this card was picked straight from
            // the list and not through take().
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(at));
            // The position in this list is the foundation's number: hearts go to 0, diamonds to 1,
            // clubs to 2, spades to 3. Tests that name foundation0 for hearts depend on this
            // order.
            const int foundation = static_cast<int>(QStringList{"Heart", "Diamond", "Club", "Spade"}.indexOf(card->suit));
            layout.put(card, driver->foundation(foundation), 0);
        }
    }
    // The hearts from the 4 up in the fans of the first row, each fan given
    // from the bottom; the hearts to the 3 and every other suit home.
    void layOutHearts(const std::vector<QString> &fans)
    {
        // The fans must be filled before sendHome(), which here takes every card left over. With
        // the ten hearts from the 4 to the king named in the fans, 42 cards go home: the hearts to
        // the 3 and three full suits. A heart left out by mistake would go home too, leaving a gap
        // in its foundation. Each string must name at least one card, because splitting an empty
        // one still gives one empty notation.
        HandLayout layout(*driver);
        for (int fan = 0; fan < static_cast<int>(fans.size()); ++fan) {
            for (const QString &notation : fans[static_cast<size_t>(fan)].split(QLatin1Char(' ')))
                layout.put(layout.take(notation), driver->temporaryLine(0), fan);
        }
        sendHome(layout, [](const Card *) { return true; });
    }
};

// Fan f (row f / 6, fan f mod 6) is dealt the indices 3f, 3f + 1 and 3f + 2,
// the last its top card; the sixth fan of the third row gets index 51 alone.
const std::vector<MoveCase> MOVE_CASES = {
    {"la belle lucie: a fan's top card goes onto the next higher card of its suit only", "laBelleLucieStandard",
     {{2, "5H"}, {5, "6S"}, {8, "6H"}},
     {{"5H", "slots0.1", REFUSED}, {"5H", "slots0.2", MOVES}}},
    {"la belle lucie: a card under a fan's top card stays", "laBelleLucieStandard", {{1, "7D"}, {5, "8D"}},
     {{"7D", "slots0.1", REFUSED}}},
    {"la belle lucie: an empty fan takes nothing, not even a king", "laBelleLucieStandard",
     {{51, "AH"}, {2, "5H"}, {5, "KS"}},
     {{"AH", "foundation0", MOVES}, {"5H", "slots2.5", REFUSED}, {"KS", "slots2.5", REFUSED}}},
    {"super flower garden: a fan's top card goes onto the next higher card of any suit", "superFlowerGarden",
     {{2, "5H"}, {5, "6S"}},
     {{"5H", "slots0.1", MOVES}}},
    {"trefoil: the fans build in suit", "trefoil", {{2, "5H"}, {5, "6S"}, {8, "6H"}},
     {{"5H", "slots0.1", REFUSED}, {"5H", "slots0.2", MOVES}}},
    {"scotch patience: fans build regardless of suit; the heart foundation takes its ace, then a black 2",
     "scotchPatience",
     {{51, "AH"}, {11, "AD"}, {2, "2H"}, {5, "2C"}, {8, "3D"}, {14, "6S"}, {17, "5H"}},
     {{"AD", "foundation0", REFUSED},
      {"AH", "foundation0", MOVES},
      {"2H", "foundation0", REFUSED},
      {"2C", "foundation0", MOVES},
      {"3D", "foundation0", MOVES},
      {"5H", "slots0.4", MOVES}}},
    {"shamrocks: one rank higher or lower of any suit, and never a fourth card in a fan", "shamrocks",
     {{51, "6S"}, {11, "8D"}, {2, "5H"}, {5, "6C"}, {8, "5D"}},
     {{"8D", "slots2.5", REFUSED},
      {"5H", "slots2.5", MOVES},
      {"6C", "slots2.5", MOVES},
      {"5D", "slots2.5", REFUSED}}},
    {"fan: only a king fills an empty fan; fans build in suit", "fan",
     {{51, "AH"}, {2, "QH"}, {5, "KS"}, {8, "JS"}},
     {{"AH", "foundation0", MOVES},
      {"QH", "slots2.5", REFUSED},
      {"KS", "slots2.5", MOVES},
      {"QH", "slots2.5", REFUSED},
      {"JS", "slots0.0", REFUSED}}},
};

// The steps of a case share one table and build on each other. In "fan", the ace of hearts leaves
// slots2.5 empty, the queen is refused there, the king of spades moves in, and the queen is then
// refused again for her suit. In "shamrocks", the 5 of diamonds would fit on the 6 of clubs by
// rank, but the 6 of spades, 5 of hearts and 6 of clubs already make three.
TEST_F(FanGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(FanGamesTest, TrefoilsAcesStartTheFoundationsWhereverTheyLie)
{
    // The aces are put at the bottom of the first fan, on top of the seventh (index 20 = 3 * 6 +
    // 2) and at the last index, to show that their place does not matter. With all four gone, 48
    // cards fill 16 fans of three: 6, 6 and 4.
    deal(QStringLiteral("trefoil"), DeckOrder::dealing({{0, "AS"}, {20, "AH"}, {51, "AC"}}));
    EXPECT_EQ(fanSizes(), QStringLiteral("3 3 3 3 3 3 | 3 3 3 3 3 3 | 3 3 3 3"));
    // Only the rank is compared, so the test does not fix which ace starts which foundation.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(pileText(QStringLiteral("foundation%1").arg(index)).left(1), QStringLiteral("A"));
    // No suit is written with an A, so the letter can only come from an ace.
    EXPECT_FALSE(fanCards().join(QLatin1Char(' ')).contains(QLatin1Char('A')));
}

TEST_F(FanGamesTest, EachGameIsLaidOutInThreeRowsOfFans)
{
    struct LayoutCase
    {
        const char *code;
        const char *layout;
    };
    // The first and last fan of each row as "x,y". Six fans span 805, a step of 161 from one to
    // the next; Trefoil's third row has four fans and so ends at 10 + 3 * 161 = 493, which is why
    // that game spells out its rows.
    const char *rows = "10,228 to 815,228 | 10,328 to 815,328 | 10,428 to 815,428";
    const std::vector<LayoutCase> cases = {
        {"laBelleLucieStandard", "stock 12,108 | %1 | foundations 328,108 409,108 490,108 571,108"},
        {"laBelleLucieWithADraw", "stock 12,108 | %1 | foundations 328,108 409,108 490,108 571,108 | draw 815,108"},
        {"trefoil", "stock 12,108 | 10,228 to 815,228 | 10,328 to 815,328 | 10,428 to 493,428"
                    " | foundations 328,108 409,108 490,108 571,108"},
        {"scotchPatience", "stock hidden | %1 | foundations 328,108 409,108 490,108 571,108"},
        {"shamrocks", "stock hidden | %1 | foundations 328,108 409,108 490,108 571,108"},
        {"fan", "stock hidden | %1 | foundations 328,108 409,108 490,108 571,108"},
    };
    for (const LayoutCase &row : cases) {
        SCOPED_TRACE(row.code);
        deal(QString::fromLatin1(row.code));
        const Line *stock = driver->stock();
        // A stock whose placeholders are not shown is reported as hidden instead of by its
        // position, so a slot that appears or vanishes by mistake changes the text.
        QStringList parts{QStringLiteral("stock ") + (stock->showPlaceholders ? origin(stock, 0) : QStringLiteral("hidden"))};
        for (int line = 0; line < 3; ++line) {
            const Line *fans = driver->temporaryLine(line);
            parts << origin(fans, 0) + QStringLiteral(" to ") + origin(fans, fans->numberOfPlaceholders - 1);
        }
        QStringList foundations{QStringLiteral("foundations")};
        for (int index = 0; index < 4; ++index)
            foundations << origin(driver->foundation(index), 0);
        parts << foundations.join(QLatin1Char(' '));
        // Added only where a loose slot exists. The whole text is compared, so a missing draw slot
        // fails the test, and so does an unexpected one in another game.
        if (Placeholder *draw = drawSlot())
            parts << QStringLiteral("draw %1,%2").arg(draw->x()).arg(draw->y());
        QString expected = QString::fromLatin1(row.layout);
        // replace() leaves a text without the marker alone, as Trefoil's is, where arg() would
        // print a warning about the missing marker.
        expected.replace(QStringLiteral("%1"), QString::fromLatin1(rows));
        EXPECT_EQ(parts.join(QStringLiteral(" | ")), expected);
    }
}

TEST_F(FanGamesTest, TheStockSlotGathersTheFansAndDealsThemAgainInThrees)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieStandard"));
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
    {
        // Twenty cards left, spread over fans of every row.
        HandLayout layout(*driver);
        // Ranks up to 8 go home, 32 cards; the 9 to king of four suits remain, 20 cards.
        sendHome(layout, [](const Card *card) { return card->number <= 8; });
        ASSERT_EQ(layout.cards().size(), 20u);
        // Row index % 3 and fan index % 5 meet in 15 different fans before they repeat, so five
        // fans get two cards, ten get one, and the sixth fan of each row stays empty. The loop
        // ends when takeAny() returns null.
        for (int index = 0; Card *card = layout.takeAny(); ++index)
            layout.put(card, driver->temporaryLine(index % 3), index % 5);
    }
    const QStringList before = fanCards();
    // Set after the deal, so that it is the redeal that draws on these numbers.
    random = std::make_unique<ScriptedRandom>(std::vector<double>{0.61, 0.07, 0.93, 0.38, 0.5, 0.24, 0.77});
    driver->clickStock();
    // Twenty cards make six fans of three and one of two. The gaps do not survive: dealing starts
    // again at the first fan.
    EXPECT_EQ(fanSizes(), QStringLiteral("3 3 3 3 3 3 | 2 0 0 0 0 0 | 0 0 0 0 0 0"));
    EXPECT_EQ(fanCards(), before) << "the same cards, shuffled";
    EXPECT_EQ(stockCount(), 0);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    EXPECT_EQ(table->moves, 1);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(FanGamesTest, ARedealIsUndoneCardByCardAndRedoneToTheSameLayout)
{
    // Run both ways because the animated redeal takes place over time, while the other is complete
    // when the click returns; undo and redo must reach the same tables in both.
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        CardEngine *table = deal(QStringLiteral("superFlowerGarden"));
        table->showAnimations = animate;
        random = std::make_unique<ScriptedRandom>(std::vector<double>{0.61, 0.07, 0.93, 0.38, 0.5, 0.24, 0.77});
        const QString dealt = driver->piles();
        driver->clickStock();
        driver->settle();
        const QString redealt = driver->piles();
        // Without a real change of layout the comparisons after undo and redo would pass even if
        // neither did anything.
        ASSERT_NE(redealt, dealt);
        EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
        table->undo();
        driver->settle();
        EXPECT_EQ(driver->piles(), dealt) << "every card back in its fan, in its place";
        EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
        table->redo();
        driver->settle();
        EXPECT_EQ(driver->piles(), redealt);
        EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
        // The redeal counts one and the redo another; the undo between them does not take the
        // count back.
        EXPECT_EQ(table->moves, 2) << "the redeal and its redo; undoing the first step counts nothing";
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(FanGamesTest, AnUndoDuringARedealEndsItFirstThenTakesItBackWhole)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieStandard"));
    table->showAnimations = true;
    const QString dealt = driver->piles();
    driver->clickStock();
    // Far enough for cards to have reached the stock and not so far that the redeal is over, which
    // the next check makes sure of.
    driver->advance(30);
    ASSERT_GT(stockCount(), 0) << "the fans are being gathered";
    table->undo();
    // Read before settle(), so the undo itself must have completed the redeal and taken it back,
    // without waiting for the animation.
    EXPECT_EQ(driver->piles(), dealt) << "gathered, shuffled and dealt out at once, then undone as one step";
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
    // Lets anything still pending from the interrupted redeal run, to show that it no longer moves
    // a card.
    driver->settle();
    EXPECT_EQ(driver->piles(), dealt);
    // The redo also finishes before settle(): the stock is empty and all 52 cards lie out, 17 fans
    // of three and one single card.
    table->redo();
    EXPECT_EQ(stockCount(), 0);
    EXPECT_EQ(fanSizes(), QStringLiteral("3 3 3 3 3 3 | 3 3 3 3 3 3 | 3 3 3 3 3 1"));
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    driver->settle();
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(FanGamesTest, TheFinishCommandDuringARedealComesAfterIt)
{
    for (const char *code : {"laBelleLucieStandard", "trefoil", "superFlowerGarden"}) {
        SCOPED_TRACE(code);
        // The redeal, the finish in the middle of its gathering, then two undos: the tables on the way.
        const auto play = [this, code](bool animations) {
            // Each run deals its own table, so neither depends on what the other left behind. The
            // two lists agree only if the redeal shuffles alike with and without animation.
            CardEngine *table = deal(QString::fromLatin1(code));
            table->showAnimations = animations;
            driver->clickStock();
            if (animations) {
                driver->advance(30);
                // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
                // lambda returns a list.
                EXPECT_GT(stockCount(), 0) << "the fans are being gathered";
            }
            table->addAnyCardsPossibleToFinalSlots(true);
            EXPECT_EQ(stockCount(), 0) << "gathered and dealt out again before the finish acts";
            driver->settle();
            // The list holds the table after the finish and after each of two undos. Comparing all
            // three shows that the finish and the redeal went onto the undo history in the same
            // order in both runs, not just that the end result agrees.
            QStringList tables{driver->piles()};
            for (int undo = 0; undo < 2; ++undo) {
                table->undo();
                driver->settle();
                tables << driver->piles();
            }
            EXPECT_EQ(driver->invariantViolations(), QString());
            return tables;
        };
        EXPECT_EQ(play(true), play(false));
    }
}

TEST_F(FanGamesTest, AfterTwoRedealsTheStockSlotStaysDark)
{
    CardEngine *table = deal(QStringLiteral("trefoil"));
    driver->clickStock();
    EXPECT_TRUE(stockShowsRedealArrow()) << "one redeal left";
    driver->clickStock();
    EXPECT_EQ(stockInfoText(), QString());
    EXPECT_FALSE(stockShowsRedealArrow());
    const QString lastDeal = driver->piles();
    // A third click, with both redeals spent, must neither light the slot nor move a card, and the
    // count stays at the two redeals.
    driver->clickStock();
    EXPECT_FALSE(stockSlot()->highlighted);
    EXPECT_EQ(driver->piles(), lastDeal);
    EXPECT_EQ(table->moves, 2);
    table->undo();
    EXPECT_TRUE(stockShowsRedealArrow()) << "the undone redeal is there to take again";
}

TEST_F(FanGamesTest, APressOnTheStockSlotWithACardSelectedOnlyDropsTheSelection)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieStandard"));
    // Selects the top card of the first fan. The first stock click is used up by dropping it; the
    // second, with nothing selected, redeals.
    driver->click(driver->card(driver->temporaryLine(0), 0));
    ASSERT_TRUE(driver->selectionPending());
    driver->clickStock();
    EXPECT_FALSE(driver->selectionPending());
    EXPECT_EQ(table->moves, 0) << "no redeal";
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
    driver->clickStock();
    EXPECT_EQ(table->moves, 1);
}

TEST_F(FanGamesTest, APressOnTheStockSlotWhileACardFliesLandsItThenRedeals)
{
    // Index 2 is the top card of the first fan, so the ace can leave at once.
    CardEngine *table = deal(QStringLiteral("laBelleLucieStandard"), DeckOrder::dealing({{2, "AH"}}));
    table->showAnimations = true;
    driver->doubleClick(faceUpCard(QStringLiteral("AH")));
    ASSERT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0) << "the ace flies home";
    driver->clickStock();
    EXPECT_EQ(table->moves, 2) << "the ace's move, then the redeal";
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    // With the ace home, 51 cards are dealt: 17 full fans and an empty last one. The ace must
    // therefore have landed before the gathering began, or it would have been dealt out with the
    // rest.
    EXPECT_EQ(fanSizes(), QStringLiteral("3 3 3 3 3 3 | 3 3 3 3 3 3 | 3 3 3 3 3 0"));
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// The first fan of the redeal is topped by deal index 49: the gathering lays the
// fans on the stock from the first fan's top card to the last fan's bottom, and
// the redeal deals from the stock's top.
TEST_F(FanGamesTest, AutomaticMovesWaitForTheRedealAndFollowIt)
{
    // At first index 49 is the middle card of the fan 48, 49, 50, so the ace cannot go home before
    // the redeal. Gathered, the stock runs 2, 1, 0, 5, 4, 3 and so on to 50, 49, 48, 51 on top;
    // dealt from there, the first fan gets 51, 48 and 49.
    CardEngine *table = deal(QStringLiteral("laBelleLucieStandard"), DeckOrder::dealing({{49, "AH"}}));
    table->moveCardsToFinalSlotsAutomatically = true;
    driver->clickStock();
    EXPECT_TRUE(table->moveCardsToFinalSlotsAutomatically) << "given back after the redeal";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(FanGamesTest, UndoAndRedoWithNothingToApplyDoNothing)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieWithADraw"));
    table->undo();
    table->redo();
    EXPECT_EQ(table->moves, 0);
    driver->clickStock();
    table->undo();
    table->undo();
    // undoNumber is the index of the last step applied: -1 when none is, 0 after the first. The
    // extra undo and the extra redo must not push it past either end.
    EXPECT_EQ(table->undoNumber, -1);
    table->redo();
    table->redo();
    EXPECT_EQ(table->undoNumber, 0);
    EXPECT_EQ(table->moves, 2) << "the redeal, then its redo";
}

TEST_F(FanGamesTest, TheDrawBelongsToTheLastDeal)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieWithADraw"));
    ASSERT_NE(drawSlot(), nullptr);
    for (int redeal = 0; redeal < 2; ++redeal) {
        SCOPED_TRACE(redeal);
        EXPECT_EQ(drawText(), QStringLiteral("Last deal only"));
        // The length of the undo history shows that a refused press leaves no step behind, which
        // an unchanged table alone would not prove.
        const int steps = table->undoArray.length();
        driver->clickLooseSlot(drawSlot());
        EXPECT_FALSE(drawSelected());
        EXPECT_EQ(table->undoArray.length(), steps) << "a press does nothing";
        driver->clickStock();
    }
    EXPECT_EQ(drawText(), QStringLiteral("Available"));
    const int moves = table->moves;
    driver->clickLooseSlot(drawSlot());
    EXPECT_TRUE(drawSelected());
    EXPECT_EQ(table->moves, moves) << "the press counts no move";
    // Selecting the draw changes the move rule of the fans' lines so that a covered card may be
    // lifted; undoing the selection must restore the old rule, or buried cards would stay movable.
    EXPECT_EQ(driver->temporaryLine(2)->moveStackOption, Line::CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST);
    // The selection is a step of its own in the history, so this undo only clears it; the next one
    // reaches the redeal.
    table->undo();
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(table->moves, moves) << "nor does its undo";
    EXPECT_EQ(driver->temporaryLine(2)->moveStackOption, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
    table->undo();
    EXPECT_EQ(drawText(), QStringLiteral("Last deal only")) << "the last redeal undone";
    table->redo();
    EXPECT_EQ(drawText(), QStringLiteral("Available"));
}

TEST_F(FanGamesTest, TheDrawTakesOneCardFromInsideAFanAndUndoPutsItBackInItsPlace)
{
    CardEngine *table = lastDealWithADraw();
    layOutHearts({"4H 7H 6H", "5H 9H 8H", "JH TH", "KH QH"});
    driver->clickLooseSlot(drawSlot());
    ASSERT_TRUE(drawSelected());
    const int moves = table->moves;
    // The 7 lies between the 4 and the 6 and fits on the 8 that tops the second fan. Only the 7
    // leaves; the 6 above it drops onto the 4.
    play({{"7H", "slots0.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("4H 6H"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), QStringLiteral("5H 9H 8H 7H"));
    EXPECT_EQ(drawText(), QStringLiteral("Used"));
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(table->moves, moves + 1);
    // The 9 of hearts would fit on the 10 that tops slots0.2, so it is refused only because it
    // lies buried under the 8 and the 7.
    play({{"9H", "slots0.2", REFUSED}}); // only top cards move again
    driver->clickLooseSlot(drawSlot());
    EXPECT_FALSE(drawSelected()) << "a spent draw does not come back";

    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("4H 7H 6H"));
    // The pile's order alone does not prove that the card is painted in the right place; the
    // stacking value has to be restored too.
    EXPECT_LT(faceUpCard(QStringLiteral("7H"))->zValue(), faceUpCard(QStringLiteral("6H"))->zValue())
        << "drawn under the card above it";
    // The undo goes back to the moment just before the move, when the draw was already selected,
    // and not to before the press.
    EXPECT_TRUE(drawSelected());
    EXPECT_EQ(drawText(), QStringLiteral("Available"));
    table->redo();
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), QStringLiteral("5H 9H 8H 7H"));
    EXPECT_EQ(drawText(), QStringLiteral("Used"));
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(driver->temporaryLine(0)->moveStackOption, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(FanGamesTest, ASecondPressOrAReleaseOffTheCardsCancelsTheDrawAndLeavesItAvailable)
{
    CardEngine *table = lastDealWithADraw();
    const int moves = table->moves;
    driver->clickLooseSlot(drawSlot());
    // The second press cancels without spending the draw, and the cancel is a step of its own, so
    // undoing it selects the draw again.
    driver->clickLooseSlot(drawSlot());
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(drawText(), QStringLiteral("Available"));
    table->undo();
    EXPECT_TRUE(drawSelected()) << "undoing the cancel selects again";
    table->redo();
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(drawText(), QStringLiteral("Available"));

    driver->clickLooseSlot(drawSlot());
    // The other way to cancel, letting go where no card lies, must obey the same rules for undo
    // and redo as the second press.
    driver->releaseOnBackground();
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(driver->temporaryLine(0)->moveStackOption, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
    table->undo();
    EXPECT_TRUE(drawSelected());
    table->redo();
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(drawText(), QStringLiteral("Available"));
    EXPECT_EQ(table->moves, moves) << "presses, cancels and their undos count nothing";
}

// With the hearts from the 4 up in four fans whose top cards are no neighbours,
// and the 4 and 5 buried, only the draw can still move a card.
TEST_F(FanGamesTest, AGameWithAnUnusedDrawIsNeverLost)
{
    // Starts from the last deal because a redeal still to be had would be another way on.
    CardEngine *table = lastDealWithADraw();
    QSignalSpy lost(table, &CardEngine::gameLost);
    layOutHearts({"4H 7H 6H", "5H 9H 8H", "JH TH", "KH QH"});
    driver->clickLooseSlot(drawSlot());
    table->undo(); // the table is tested after an undo
    // The draw is unselected again but still unspent, which must be enough to keep the table from
    // counting as lost.
    EXPECT_EQ(lost.count(), 0);
    driver->clickLooseSlot(drawSlot());
    // The 4 goes onto the 3 and spends the draw. The foundation now waits for the 5, which lies
    // under the 9 and the 8, and the top cards 6, 8, 10 and queen are still no neighbours, so
    // nothing can move.
    play({{"4H", "foundation0", MOVES}});
    EXPECT_EQ(lost.count(), 1) << "once the draw is spent the table is lost";
}

TEST_F(FanGamesTest, AWonOrPausedTableTakesNoPressOnTheDrawSlot)
{
    CardEngine *table = lastDealWithADraw();
    const int steps = table->undoArray.length();
    // The press is repeated after unpause() and then works, which shows that the pause was what
    // held it back.
    table->pause();
    driver->clickLooseSlot(drawSlot());
    EXPECT_FALSE(drawSelected());
    EXPECT_EQ(table->undoArray.length(), steps);
    table->unpause();
    driver->clickLooseSlot(drawSlot());
    EXPECT_TRUE(drawSelected());
}

TEST_F(FanGamesTest, TheDrawSlotsInfoTextFollowsThePlaceholderNumbersSetting)
{
    CardEngine *table = deal(QStringLiteral("laBelleLucieWithADraw"));
    EXPECT_TRUE(drawSlot()->infoText()->isVisible());
    table->setShowPlaceholderNumbers(false);
    EXPECT_FALSE(drawSlot()->infoText()->isVisible());
    table->setShowPlaceholderNumbers(true);
    EXPECT_TRUE(drawSlot()->infoText()->isVisible());
    EXPECT_EQ(drawSlot()->largeInfoText()->text(), QStringLiteral("CLICK HERE AND THEN MOVE ANY CARD"));
    // Stays hidden even with the setting on, so the setting governs only the info text of this
    // slot.
    EXPECT_FALSE(drawSlot()->numberText()->isVisible());
}

} // namespace
