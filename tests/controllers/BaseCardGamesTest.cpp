#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

class BaseCardGamesTest : public RulesFixture
{
protected:
    int stockCount() const { return driver->stock()->getPlaceholder(0).length(); }
};

// Simplicity deals index 0 to a foundation, 1 to 6 to the upper row and 7 to
// 12 to the lower row. Duchess deals three cards to each fan, row by row (the
// tops are indices 2, 5, 8 and 11), and 12 to 15 to the columns.
const std::vector<MoveCase> MOVE_CASES = {
    {"simplicity: with base rank 12 a foundation goes queen, king, ace, 2", "simplicity",
     {{0, "QH"}, {1, "KH"}, {2, "2H"}, {3, "AH"}},
     {{"KH", "foundation0", MOVES},
      {"2H", "foundation0", REFUSED},
      {"AH", "foundation0", MOVES},
      {"2H", "foundation0", MOVES}}},
    {"simplicity: a black king goes onto a red ace; a run stays; a space takes any card", "simplicity",
     {{0, "5D"}, {1, "AH"}, {2, "KS"}, {3, "2C"}, {4, "QD"}, {5, "7C"}, {6, "8C"}},
     {{"KS", "slots0.0", MOVES},
      {"AH", "slots0.2", REFUSED},
      {"7C", "slots0.5", REFUSED},
      {"QD", "slots0.1", MOVES},
      {"7C", "slots0.3", MOVES}}},
};

TEST_F(BaseCardGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(BaseCardGamesTest, SimplicitysBaseCardSetsEveryFoundationsRank)
{
    deal(QStringLiteral("simplicity"), DeckOrder::dealing({{0, "9C"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("9C"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("9 9 9 9"));
    EXPECT_EQ(stockCount(), 39);
}

TEST_F(BaseCardGamesTest, DuchessAllowsNothingButTheChoiceOfTheBaseCardFirst)
{
    // An ace lies on column 0; the fan of row 0 shows the 5 of hearts, which would fit column 1's 6 of spades.
    CardEngine *table = deal(QStringLiteral("duchess"), DeckOrder::dealing({{12, "AH"}, {13, "6S"}, {5, "5H"}}));
    const QString dealt = driver->piles();
    EXPECT_EQ(prompt(), QStringLiteral("shown"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("   "));

    table->addAnyCardsPossibleToFinalSlots(true);
    driver->doubleClick(faceUpCard(QStringLiteral("AH")));
    driver->clickStock();
    // A send-away from a fan, with the shift key held, waits for the choice too.
    driver->press(faceUpCard(QStringLiteral("5H")), true);
    driver->release(faceUpCard(QStringLiteral("5H")), true);
    driver->settle();
    play({{"AH", "foundation0", REFUSED}, {"6S", "columns.0", REFUSED}});
    EXPECT_EQ(table->moves, 0);
    EXPECT_EQ(driver->piles(), dealt);
}

TEST_F(BaseCardGamesTest, DuchessBaseCardIsChosenByAClickAndUndoneAndRedoneAsOneMove)
{
    CardEngine *table = deal(QStringLiteral("duchess"), DeckOrder::dealing({{8, "7S"}, {2, "8D"}}));
    const QString dealt = driver->piles();
    EXPECT_TRUE(clickCounts(QStringLiteral("7S")));
    const QString chosen = driver->piles();
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("7S"));
    EXPECT_EQ(pileText(QStringLiteral("slots1.0")).count(QLatin1Char(' ')), 1) << "two cards left in the fan";
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    EXPECT_EQ(table->moves, 1);

    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(foundationRanks(), QStringLiteral("   "));
    EXPECT_EQ(prompt(), QStringLiteral("shown"));
    driver->clickStock();
    EXPECT_EQ(stockCount(), 36) << "the stock waits for the choice again";

    table->redo();
    EXPECT_EQ(driver->piles(), chosen);
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    driver->clickStock();
    EXPECT_EQ(stockCount(), 35);
    EXPECT_FALSE(clickCounts(QStringLiteral("8D"))) << "a fan's top card is no second choice";
}

TEST_F(BaseCardGamesTest, DuchessEmptyColumnTakesAFanCardAndTheWastesOnlyOnceTheFansAreEmpty)
{
    // The fans hold the hearts from the ace, on top of row 0's first fan, to the queen, the
    // bottom of row 1's second fan. Column 0's 5 of clubs goes onto column 1's 6 of diamonds.
    deal(QStringLiteral("duchess"),
         DeckOrder::dealing({{0, "3H"}, {1, "2H"}, {2, "AH"}, {3, "6H"}, {4, "5H"}, {5, "4H"}, {6, "9H"}, {7, "8H"},
                             {8, "7H"}, {9, "QH"}, {10, "JH"}, {11, "TH"}, {12, "5C"}, {13, "6D"}, {16, "9S"}}));
    driver->click(faceUpCard(QStringLiteral("AH")));
    play(join({eachOnto(QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H"), QStringLiteral("foundation0")),
               {{"5C", "columns.1", MOVES},
                {"TH", "columns.0", MOVES},
                {"TH", "foundation0", MOVES},
                {"JH", "foundation0", MOVES},
                {"6D", "columns.0", REFUSED},
                {"JH", "columns.0", REFUSED}}}));
    driver->clickStock();
    play({{"9S", "columns.0", REFUSED}, {"QH", "foundation0", MOVES}, {"9S", "columns.0", MOVES}});
}

TEST_F(BaseCardGamesTest, EagleWingSendsCardsHomeByClicksAndFillsEmptyWingsFromTheTrunk)
{
    // The ace of hearts is the base card; the wings hold its 2 to 9, and the trunk's top
    // cards, drawn in as wings empty, its 10 to king. Its bottom two are the ace and 2 of
    // clubs; the stock turns up the 9 and then the 8 of spades.
    CardEngine *table = deal(QStringLiteral("eagleWing"),
                             DeckOrder::dealing({{13, "AH"}, {14, "2H"}, {15, "3H"}, {16, "4H"}, {17, "5H"},
                                                 {18, "6H"}, {19, "7H"}, {20, "8H"}, {21, "9H"}, {12, "TH"},
                                                 {11, "JH"}, {10, "QH"}, {9, "KH"}, {0, "AC"}, {1, "2C"},
                                                 {22, "9S"}, {23, "8S"}}));
    Line *trunk = driver->temporaryLine(0);
    auto trunkFaceDown = [&] {
        int count = 0;
        for (auto node = trunk->getPlaceholder(0).head(); node; node = node->next())
            count += node->item->showingBack() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(foundationRanks(), QStringLiteral("A A A A"));
    EXPECT_EQ(trunkFaceDown(), 13);
    driver->click(driver->card(trunk));
    EXPECT_EQ(table->moves, 0) << "the trunk gives up nothing";
    EXPECT_FALSE(clickCounts(QStringLiteral("5H"))) << "no foundation takes it";
    driver->clickStock();
    EXPECT_FALSE(clickCounts(QStringLiteral("9S"))) << "no foundation and no empty wing takes it";

    const QString before = driver->piles();
    EXPECT_TRUE(clickCounts(QStringLiteral("2H")));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("TH")) << "the trunk's top card, face up";
    EXPECT_EQ(trunkFaceDown(), 12);
    const QString after = driver->piles();
    table->undo();
    EXPECT_EQ(driver->piles(), before) << "the fill goes back with its move";
    table->redo();
    EXPECT_EQ(driver->piles(), after);

    for (const char *card : {"3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH", "JH", "QH", "KH"})
        EXPECT_TRUE(clickCounts(QString::fromLatin1(card))) << card;
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("AC")) << "the last trunk card turned up";
    EXPECT_EQ(trunk->moveStackOption, LineOfCardPlaceholders::CANNOT_MOVE_CARDS);
    table->undo();
    EXPECT_EQ(trunkFaceDown(), 2);
    EXPECT_EQ(trunk->moveStackOption, LineOfCardPlaceholders::CANNOT_SELECT_CARDS);
    table->redo();
    EXPECT_EQ(trunk->moveStackOption, LineOfCardPlaceholders::CANNOT_MOVE_CARDS);

    EXPECT_TRUE(clickCounts(QStringLiteral("AC")));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("AC"));
    EXPECT_TRUE(clickCounts(QStringLiteral("2C")));
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QString()) << "an empty trunk fills nothing";
    EXPECT_TRUE(clickCounts(QStringLiteral("9S")));
    EXPECT_EQ(pileText(QStringLiteral("columns.3")), QStringLiteral("9S")) << "the waste card goes into the empty wing";
    driver->clickStock();
    EXPECT_FALSE(clickCounts(QStringLiteral("8S")));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("8S"));
}

// With automatic moves on, a click that sends nothing home sends nothing else either
// while the game has no move yet: the deal stays as dealt, and nothing is recorded
// outside an undo step. The first move then takes the next cards along, in its step.
TEST_F(BaseCardGamesTest, EagleWingsAutomaticMovesWaitForTheFirstMove)
{
    // The 6 of diamonds is the base card; the wings start 9S, 6C, 7C.
    CardEngine *table =
        deal(QStringLiteral("eagleWing"), DeckOrder::dealing({{13, "6D"}, {14, "9S"}, {15, "6C"}, {16, "7C"}}));
    table->moveCardsToFinalSlotsAutomatically = true;
    const QString dealt = driver->piles();
    EXPECT_FALSE(clickCounts(QStringLiteral("9S")));
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_TRUE(table->undoArray.isEmpty());

    EXPECT_TRUE(clickCounts(QStringLiteral("6C")));
    EXPECT_TRUE(pileText(QStringLiteral("foundation2")).startsWith(QStringLiteral("6C 7C")))
        << "the 7 follows, and what the fills bring up after it";
    table->undo();
    EXPECT_EQ(driver->piles(), dealt) << "the automatic move and the fills go back with the click";
}

TEST_F(BaseCardGamesTest, EagleWingsWingsKeepTheirOneCardDropAreaAtAnyWindowSize)
{
    CardEngine *table = deal(QStringLiteral("eagleWing"));
    table->setSize(1000, 900);
    EXPECT_EQ(driver->columns()->placeholdersArea.height(), CardEngine::CARD_HEIGHT);
    EXPECT_EQ(driver->columns()->placeholdersArea.y(), 193);
}

} // namespace
