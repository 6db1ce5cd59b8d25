/*
 * Checks The Spark, a two-pack solitaire game whose stock deals three cards at a time, first onto
 * one waste pile and then onto the other. The first waste pile is the driver's waste and the
 * second its columns line, so "columns.0" names a waste pile here and the tableau is made of the
 * "slots" piles. Two helpers put the state of the waste piles into short texts, one for counts and
 * one for card positions. The deal tests compare these after each click, undo and redo, because
 * whose turn it is must follow the history. The last test covers moves between piles.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

namespace {

// Adds two text views of the waste piles to the shared fixture.
class TheSparkTest : public BuilderRulesFixture
{
protected:
    // Each waste pile as its cards and its fan count: "waste 3/2 | second 3/2".
    QString wastes() const
    {
        const Line *first = driver->waste();
        const Line *second = driver->columns();
        // The number after the slash is one less than the cards fanned: 2 for three cards dealt
        // together, 1 for the final two.
        return QStringLiteral("waste %1/%2 | second %3/%4")
            .arg(first->getPlaceholder(0).length())
            .arg(first->numberOfCardsToOverlapOnStack)
            .arg(second->getPlaceholder(0).length())
            .arg(second->numberOfCardsToOverlapOnStack);
    }
    // How far right of the card beneath it each of a pile's top three cards lies: "15 15" for a
    // fanned three, then whether the fourth card lies under the third ("0") or the pile has no fourth ("-").
    QString fan(const Line *line) const
    {
        const std::vector<Card *> cards = line->getPlaceholder(0).toVector();
        QStringList steps;
        for (size_t back = 1; back <= 3; ++back) {
            // A step needs a card beneath, so with three cards only back = 1 and back = 2 give
            // numbers and the third step is "-". Testing the size first also keeps the unsigned
            // subtraction below from wrapping round.
            if (cards.size() <= back)
                steps << QStringLiteral("-");
            else
                steps << QString::number(cards[cards.size() - back]->x() - cards[cards.size() - back - 1]->x());
        }
        return steps.join(QLatin1Char(' '));
    }
};

TEST_F(TheSparkTest, TheStockDealsThreeCardsOntoEachWastePileInTurn)
{
    CardEngine *table = deal(QStringLiteral("theSpark"));
    // The opening deal already gives both waste piles three cards, yet the first click still
    // counts as the first pile's turn.
    EXPECT_EQ(wastes(), QStringLiteral("waste 3/2 | second 3/2"));
    EXPECT_EQ(fan(driver->waste()), QStringLiteral("15 15 -")) << "the dealt three are fanned";
    driver->clickStock();
    EXPECT_EQ(wastes(), QStringLiteral("waste 6/2 | second 3/2")) << "the first deal goes onto the first waste pile";
    EXPECT_EQ(fan(driver->waste()), QStringLiteral("15 15 0")) << "its earlier cards lie squared under the new three";
    EXPECT_EQ(table->moves, 1);
    driver->clickStock();
    EXPECT_EQ(wastes(), QStringLiteral("waste 6/2 | second 6/2"));
    driver->clickStock();
    EXPECT_EQ(wastes(), QStringLiteral("waste 9/2 | second 6/2"));
    // Of 104 cards, 12 go to the tableau and 6 to the waste piles, so the stock starts with 86;
    // three deals leave 86 - 9 = 77.
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("77"));
    for (Card *card : {driver->card(driver->waste()), driver->card(driver->columns())})
        EXPECT_FALSE(card->showingBack());
}

TEST_F(TheSparkTest, TheLastTwoCardsAreDealtTogetherAndTheEmptyStockDealsNothing)
{
    CardEngine *table = deal(QStringLiteral("theSpark"));
    // 28 deals take 84 of the stock's 86 cards. Each pile has had 14 of them, so it holds 3 + 14 *
    // 3 = 45 cards, and the next turn is the first pile's.
    for (int click = 0; click < 28; ++click)
        driver->clickStock();
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("2"));
    EXPECT_EQ(wastes(), QStringLiteral("waste 45/2 | second 45/2"));
    driver->clickStock();
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("0"));
    // Only two cards were left, so the fan shrinks to one overlap along with them; the second pile
    // keeps its own fan of three.
    EXPECT_EQ(wastes(), QStringLiteral("waste 47/1 | second 45/2"));
    const QString spent = driver->piles();
    const int moves = table->moves;
    driver->clickStock();
    EXPECT_EQ(driver->piles(), spent);
    EXPECT_EQ(table->moves, moves) << "a click on the empty stock is no move";
}

TEST_F(TheSparkTest, UndoingADealGivesTheSamePileTheNextDealAndRedoRepeatsIt)
{
    CardEngine *table = deal(QStringLiteral("theSpark"));
    const QString dealt = driver->piles();
    driver->clickStock();
    const QString first = driver->piles();
    // The undo has to restore more than the cards: the fan of the first pile, the hidden face of
    // the stock's top card and the turn itself. Were the turn not restored, the redo or the next
    // click would reach the wrong pile.
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(wastes(), QStringLiteral("waste 3/2 | second 3/2")) << "the first waste pile is fanned again";
    EXPECT_EQ(fan(driver->waste()), QStringLiteral("15 15 -"));
    EXPECT_TRUE(driver->card(driver->stock())->showingBack());
    table->redo();
    EXPECT_EQ(driver->piles(), first) << "the same three cards onto the same pile";
    EXPECT_EQ(wastes(), QStringLiteral("waste 6/2 | second 3/2"));
    table->undo();
    driver->clickStock();
    EXPECT_EQ(driver->piles(), first) << "after the undo the first waste pile takes the deal again";
    // After the repeated deal the turn passes on as usual, so this one goes to the second pile.
    driver->clickStock();
    EXPECT_EQ(wastes(), QStringLiteral("waste 6/2 | second 6/2"));
    // Two undos take back one deal from each pile, which shows that the turn steps back through
    // both.
    table->undo();
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// Moves within a case follow one another on the same table. In the first, the 6 of hearts is
// refused by the 5 of clubs for its suit and taken by the 5 of hearts, and it may not go back
// afterwards. In the second, the 6 of hearts leaves tableau pile 1 empty for the 9 of diamonds. In
// the third, foundation 0 is for hearts and builds down from the king, so the jack has to wait for
// the queen, while foundation 7 is the second one for spades.
TEST_F(TheSparkTest, BuildAndMoveRules)
{
    // Row 0 piles 0 to 5 get indices 0 to 5, row 1 indices 6 to 11; the first
    // waste pile's top card is index 14, the second's index 17.
    playCases({
        {"the waste piles' top cards build up in suit on the tableau, and nothing goes onto a waste pile",
         "theSpark",
         {{0, "5H"}, {1, "5C"}, {2, "7H"}, {14, "6H"}, {17, "8H"}},
         {{"6H", "slots0.1", REFUSED},
          {"6H", "columns.0", REFUSED},
          {"6H", "slots0.0", MOVES},
          {"8H", "slots0.2", MOVES},
          {"5C", "waste", REFUSED},
          {"5C", "columns.0", REFUSED},
          {"6H", "slots0.1", REFUSED}},
         2},
        {"an emptied tableau pile takes any card; one card moves at a time", "theSpark",
         {{0, "5H"}, {1, "6H"}, {6, "KC"}, {14, "9D"}},
         {{"6H", "slots0.0", MOVES}, {"9D", "slots0.1", MOVES}, {"6H", "slots1.0", REFUSED}},
         2},
        {"an empty foundation takes only a king of its suit, then the queen", "theSpark",
         {{0, "KS"}, {1, "KH"}, {2, "QH"}, {3, "JH"}},
         {{"KS", "foundation0", REFUSED},
          {"KH", "foundation0", MOVES},
          {"JH", "foundation0", REFUSED},
          {"QH", "foundation0", MOVES},
          {"KS", "foundation7", MOVES}},
         2},
    });
}

} // namespace
