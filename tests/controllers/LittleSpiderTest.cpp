#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <algorithm>

namespace {

using LittleSpiderTest = RulesFixture;

// Indices 0 to 3 are dealt to the upper row, 4 to 7 to the lower row; the
// stock then deals 8 to 15 onto the upper row and the lower row, and so on;
// its sixth click deals 48 to 51 onto the upper row alone.
const std::vector<MoveCase> MOVE_CASES = {
    {"while the stock lasts a lower-row card goes only onto the foundation above it, or onto an empty one",
     "littleSpider",
     {{0, "AH"}, {1, "2H"}, {2, "3H"}, {3, "AD"}, {4, "4H"}, {5, "KC"}, {6, "QC"}, {7, "2D"}},
     join({eachOnto(QStringLiteral("AH 2H 3H"), QStringLiteral("foundation0")),
           {{"AD", "foundation1", MOVES},
            {"2D", "foundation1", REFUSED},
            {"4H", "foundation0", MOVES},
            {"KC", "foundation3", MOVES},
            {"QC", "foundation3", REFUSED}}})},
    {"while the stock lasts nothing moves between piles", "littleSpider", {{0, "KH"}, {1, "QS"}, {4, "KS"}},
     {{"QS", "slots0.0", REFUSED}, {"QS", "slots1.0", REFUSED}}},
};

TEST_F(LittleSpiderTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(LittleSpiderTest, TheFirstFoundationCardFixesTheSuitsOfAllFourAndUndoFreesThem)
{
    CardEngine *table = deal(QStringLiteral("littleSpider"), DeckOrder::dealing({{0, "AH"}, {1, "KC"}, {2, "AC"}}));
    EXPECT_EQ(foundationSuits(), QStringLiteral("* * * *"));
    play({{"AH", "foundation1", MOVES}});
    EXPECT_EQ(foundationSuits(), QStringLiteral("D H CS CS"));
    const QString fixed = foundationSuits();
    play({{"AC", "foundation0", REFUSED}, {"KC", "foundation3", MOVES}});
    EXPECT_EQ(foundationSuits(), QStringLiteral("D H S C"));

    table->undo();
    EXPECT_EQ(foundationSuits(), fixed) << "the pair that keeps a card keeps its suits";
    table->undo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("* * * *"));
    EXPECT_EQ(slotRank(QStringLiteral("foundation0")), QStringLiteral("A"));
    table->redo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("D H CS CS"));
    table->redo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("D H S C"));
}

TEST_F(LittleSpiderTest, UndoingAFoundationsFirstCardWorksTheSuitsOutAfresh)
{
    // The king of spades on foundation 2 fixes 2 and 3 and, both ace
    // foundations being empty, the red suits for them; the ace of hearts then
    // leaves foundation 0 again: its pair goes back to both red suits.
    CardEngine *table = deal(QStringLiteral("littleSpider"), DeckOrder::dealing({{0, "KS"}, {1, "AH"}}));
    play({{"KS", "foundation2", MOVES}});
    EXPECT_EQ(foundationSuits(), QStringLiteral("HD HD S C"));
    play({{"AH", "foundation0", MOVES}});
    EXPECT_EQ(foundationSuits(), QStringLiteral("H D S C"));
    table->undo();
    EXPECT_EQ(foundationSuits(), QStringLiteral("HD HD S C"));
}

// The king of spades fixes the suits of all four foundations as it lands on
// the first king foundation: only then do the automatic moves look, so the ace
// of hearts goes up and the ace of clubs, a suit that goes down, stays (the
// spades follow their king). By a drag or by two clicks, with animations or
// without, to the same table.
TEST_F(LittleSpiderTest, AutomaticMovesComeAfterTheFirstFoundationCardFixesTheSuits)
{
    QString first;
    for (const bool animations : {false, true}) {
        for (const bool byDrag : {true, false}) {
            SCOPED_TRACE(std::string(byDrag ? "drag" : "two clicks") + (animations ? ", animations" : ""));
            CardEngine *dealt =
                deal(QStringLiteral("littleSpider"), DeckOrder::dealing({{0, "KS"}, {1, "AH"}, {2, "AC"}}));
            dealt->moveCardsToFinalSlotsAutomatically = true;
            dealt->showAnimations = animations;
            Card *king = faceUpCard(QStringLiteral("KS"));
            if (byDrag) {
                driver->drag(king, driver->foundation(2), 0);
            } else {
                driver->click(king);
                driver->clickSlot(driver->foundation(2));
            }
            driver->settle();
            EXPECT_TRUE(pileText(QStringLiteral("foundation2")).startsWith(QStringLiteral("KS QS")));
            EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
            EXPECT_EQ(pileText(QStringLiteral("foundation1")), QString());
            EXPECT_EQ(pileText(QStringLiteral("slots0.2")), QStringLiteral("AC"));
            const QString table = driver->piles() + QStringLiteral("\nmoves ") + QString::number(dealt->moves);
            if (first.isEmpty())
                first = table;
            EXPECT_EQ(table, first);
        }
    }
}

TEST_F(LittleSpiderTest, TheStockDealsOntoEveryPileAndTheLastDealOpensBuilding)
{
    CardEngine *table = deal(QStringLiteral("littleSpider"),
                             DeckOrder::dealing({{0, "AH"}, {44, "KS"}, {48, "KD"}, {49, "QC"}, {50, "JH"}, {51, "AS"}}));
    play({{"AH", "foundation0", MOVES}});
    driver->clickStock();
    EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(0).length(), 1) << "the emptied pile is dealt to as well";
    EXPECT_EQ(driver->temporaryLine(1)->getPlaceholder(3).length(), 2);
    clickStock(4);
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 4);
    EXPECT_EQ(driver->temporaryLine(0)->buildStackOption, Line::CANNOT_BUILD_CARDS);
    driver->clickStock();
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    EXPECT_EQ(driver->temporaryLine(1)->getPlaceholder(0).length(), 6) << "the last four went to the upper row";
    const QString spent = driver->piles();

    table->undo();
    EXPECT_EQ(driver->temporaryLine(0)->buildStackOption, Line::CANNOT_BUILD_CARDS);
    EXPECT_EQ(driver->temporaryLine(1)->buildStackOption, Line::CANNOT_BUILD_CARDS);
    table->redo();
    EXPECT_EQ(driver->piles(), spent);
    // Up or down by one in any suit, an ace next to a king; a lower-row card to any foundation.
    play({{"QC", "slots0.0", MOVES},
          {"JH", "slots0.0", MOVES},
          {"AS", "slots1.0", MOVES},
          {"AS", "slots0.0", REFUSED}});
}

TEST_F(LittleSpiderTest, WonWhenEveryFoundationHoldsItsSuit)
{
    // Hearts and diamonds up from the ace, clubs and spades down from the
    // king; the ace of spades alone is left, on a pile.
    deal(QStringLiteral("littleSpider"));
    const QStringList suits{Line::HEART, Line::DIAMOND, Line::CLUB, Line::SPADE};
    const std::vector<Card *> cards = driver->allCards();
    Card *last = nullptr;
    for (int index = 0; index < 4; ++index) {
        for (int step = 0; step < 13; ++step) {
            const int rank = index < 2 ? step + 1 : 13 - step;
            Card *card = *std::find_if(cards.begin(), cards.end(), [&](Card *card) {
                return card->number == rank && card->suit == suits.at(index);
            });
            last = card;
            place(card, index == 3 && step == 12 ? driver->temporaryLine(0) : driver->foundation(index));
        }
    }
    expectWinningPlay(last, driver->foundation(3), 52);
}

} // namespace
