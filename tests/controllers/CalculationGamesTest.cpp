/*
 * Plays Calculation through a test driver and compares piles, the foundations' rank texts and the
 * move count with expected values. Each test deals first, rigged or not, then moves cards with
 * play, toFoundation or direct drags and reads the table back. STARTERS fixes the four foundation
 * cards, and a test adds the waste and stock cards it needs on top. The expected numbers rest on
 * an emptied waste being refilled from the stock within the same move.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"

namespace {

// Calculation deals an ace, a 2, a 3 and a 4 to the foundations (indices 0 to
// 3 when the order puts them there), index 4 to the waste, and turns the
// stock's cards onto the waste from index 5 on.
class CalculationGamesTest : public RulesFixture
{
protected:
    // The "Next - " texts of the four foundations, joined by " | ".
    QString nextTexts() const
    {
        QStringList texts;
        // The loop stops at the first index for which the driver returns no foundation, so the
        // text has as many parts as the table has foundations.
        for (int index = 0; Line *foundation = driver->foundation(index); ++index)
            texts << foundation->placeholdersDisplay.front()->infoText()->text();
        return texts.join(QStringLiteral(" | "));
    }
    // Plays the waste's top card. A failed ASSERT leaves only this helper, so a calling loop goes
    // on after it.
    void toFoundation(int foundation)
    {
        Card *card = driver->card(driver->waste());
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(driver->drag(card, driver->foundation(foundation), 0)) << driver->dump().toStdString();
        driver->settle();
    }
};

const std::map<int, QString> STARTERS = {{0, "AC"}, {1, "2D"}, {2, "3S"}, {3, "4H"}};

TEST_F(CalculationGamesTest, TheFoundationsStartWithAnAceA2A3AndA4WhereverTheyLay)
{
    // In this order the first ace lies deep in the stock, under the kings and queens dealt first.
    deal(QStringLiteral("calculation"));
    QStringList starts;
    for (int index = 0; index < 4; ++index)
        starts << QString::number(driver->foundation(index)->getPlaceholder(0).headItem()->number);
    EXPECT_EQ(starts.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4"));
    // Each foundation climbs by its own starting rank, so the first needed ranks are twice the
    // starters: 1+1, 2+2, 3+3 and 4+4.
    EXPECT_EQ(nextTexts(), QStringLiteral("Next - 2 | Next - 4 | Next - 6 | Next - 8"));
    EXPECT_EQ(driver->waste()->getPlaceholder(0).length(), 1);
    EXPECT_FALSE(driver->card(driver->waste())->showingBack());
    // 52 cards less 4 starters and 1 waste card.
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 47);
}

TEST_F(CalculationGamesTest, EmptyingTheWasteTurnsUpTheNextStockCardInTheSameStep)
{
    CardEngine *table = deal(QStringLiteral("calculation"),
                             DeckOrder::dealing(DeckOrder::with(STARTERS, {{4, "9C"}, {5, "5D"}})));
    const QString dealt = driver->piles();
    play({{"9C", "columns.2", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("5D"));
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 46);
    EXPECT_EQ(table->moves, 1);
    table->undo();
    EXPECT_EQ(driver->piles(), dealt) << "the turned card goes back face down, the moved one onto the waste";
    table->redo();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("5D"));
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("9C"));
}

TEST_F(CalculationGamesTest, WasteColumnsGiveTheirTopCardsOnlyToTheFoundations)
{
    deal(QStringLiteral("calculation"),
         DeckOrder::dealing(DeckOrder::with(STARTERS, {{4, "KH"}, {5, "2S"}, {6, "8C"}, {7, "QD"}})));
    // Foundation 3 starts at 4 and steps by 4, so it takes the 8 and then the queen (12), while
    // foundation 1 needs a 4 and refuses the 8.
    play({{"KH", "columns.0", MOVES},
          {"2S", "columns.0", MOVES},
          {"KH", "columns.1", REFUSED},
          {"2S", "columns.1", REFUSED},
          {"2S", "waste", REFUSED},
          {"8C", "foundation1", REFUSED},
          {"8C", "foundation3", MOVES},
          {"2S", "foundation0", MOVES},
          {"QD", "foundation3", MOVES},
          {"KH", "foundation0", REFUSED}});
}

TEST_F(CalculationGamesTest, EachFoundationTellsTheRankItNeedsAndWrapsFromKingToAce)
{
    deal(QStringLiteral("calculation"),
         DeckOrder::dealing(DeckOrder::with(STARTERS, {{4, "4S"}, {5, "6D"}, {6, "8C"}, {7, "TH"}, {8, "QS"}})));
    // Every play empties the waste, which turns up the next rigged card. After the queen the rank
    // needed is 12 + 2 = 14, which wraps to 1, the ace.
    for (int card = 0; card < 5; ++card)
        toFoundation(1);
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("2D 4S 6D 8C TH QS"));
    EXPECT_EQ(nextTexts(), QStringLiteral("Next - 2 | Next - A | Next - 6 | Next - 8"));
}

TEST_F(CalculationGamesTest, OnceTheStockIsEmptyTheEmptiedWasteStaysEmpty)
{
    CardEngine *table = deal(QStringLiteral("calculation"));
    // Spreading the waste over the four columns never gets stuck, because they take any card. The
    // 47 stock cards and the first waste card make 48 moves.
    for (int column = 0; !driver->waste()->getPlaceholder(0).isEmpty(); column = (column + 1) % 4) {
        ASSERT_TRUE(driver->drag(driver->card(driver->waste()), driver->columns(), column));
        driver->settle();
    }
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    EXPECT_EQ(table->moves, 48);
    driver->clickStock();
    EXPECT_EQ(table->moves, 48) << "the stock is never dealt by the player";
}

} // namespace
