#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

namespace {

// The builder games given by their layout and deal: Six by Six, Thirty Six,
// Pas Seul, Westcliff, Easthaven, Busy Aces, Fortune's Favor, Carpet, Alhambra.
class LayoutAndDealGamesTest : public BuilderRulesFixture
{
};

TEST_F(LayoutAndDealGamesTest, SixBySixSendsTheAcesItMeetsUpAndDealsItsStockOntoTheFirstColumn)
{
    // Six other cards, then an ace: it goes up and the next card takes its turn.
    CardEngine *table = deal(QStringLiteral("sixBySix"), DeckOrder::dealing({{6, "AH"}, {7, "9C"}, {40, "QD"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).mid(3, 2), QStringLiteral("9C"));
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("6 6 6 6 6 6"));
    const QString stock = counts(QStringLiteral("stock"));
    driver->clickStock();
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("7 6 6 6 6 6"));
    EXPECT_EQ(table->moves, 1);
    EXPECT_FALSE(driver->card(driver->columns(), 0)->showingBack());
    EXPECT_EQ(counts(QStringLiteral("stock")).toInt(), stock.toInt() - 1);
}

TEST_F(LayoutAndDealGamesTest, BuildAndMoveRules)
{
    // Six by Six and Thirty Six deal round six columns, the ace of spades (index 12) and of clubs (25)
    // going up on the way, so the tops are indices 32 to 37;
    // Easthaven round seven (tops 14 to 20, the stock's top 21); Westcliff round ten (tops 20 to 29).
    playCases({
        {"six by six: a run of one suit moves as one", "sixBySix", {{32, "9H"}, {33, "8H"}, {34, "TS"}},
         {{"8H", "columns.0", MOVES}, {"9H", "columns.2", MOVES}}},
        {"six by six: a run of two suits cannot be picked up, but its top card goes onto any 9", "sixBySix",
         {{32, "9H"}, {33, "8S"}, {34, "TS"}, {35, "9D"}},
         {{"8S", "columns.0", MOVES}, {"9H", "columns.2", REFUSED}, {"8S", "columns.3", MOVES}}},
        {"thirty six: a run in falling ranks of any suits moves as one", "thirtySix",
         {{32, "9H"}, {33, "8S"}, {34, "TS"}},
         {{"8S", "columns.0", MOVES}, {"9H", "columns.2", MOVES}}},
        {"pas seul: alternating colours", "pasSeul", {{0, "9H"}, {1, "8D"}, {2, "8S"}},
         {{"8D", "columns.0", REFUSED}, {"8S", "columns.0", MOVES}}},
        {"westcliff: the card under a moved card turns up", "westcliff", {{20, "9H"}, {21, "8S"}, {11, "KD"}},
         {{"8S", "columns.0", MOVES}, {"KD", "columns.1", REFUSED}}},
        {"easthaven: only a king goes into an empty column", "easthaven",
         {{0, "2C"}, {7, "3C"}, {14, "4D"}, {15, "5S"}, {16, "QH"}, {17, "KH"}},
         {{"4D", "columns.1", MOVES}, {"3C", "columns.1", MOVES}, {"2C", "columns.1", REFUSED}}},
        {"busy aces: a card onto the card of its suit one above, any card into an empty pile", "busyAces",
         {{0, "9H"}, {1, "8H"}, {2, "8S"}, {3, "KD"}},
         {{"8S", "slots0.0", REFUSED}, {"8H", "slots0.0", MOVES}, {"KD", "slots0.1", MOVES}},
         2},
    });
}

TEST_F(LayoutAndDealGamesTest, EasthavensStockGivesEveryColumnOneFaceUpCardAndItsColumnsTurnUpWhatTheyUncover)
{
    CardEngine *table = deal(QStringLiteral("easthaven"), DeckOrder::dealing({{14, "9H"}, {15, "8S"}, {8, "KD"}}));
    play({{"8S", "columns.0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.1")), QStringLiteral("#QS KD")) << "turned up at once";
    EXPECT_EQ(table->moves, 1);
    driver->clickStock();
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("5 3 4 4 4 4 4"));
    for (int column = 0; column < 7; ++column)
        EXPECT_FALSE(driver->card(driver->columns(), column)->showingBack());
    EXPECT_EQ(table->moves, 2) << "one move for the whole deal";
    table->undo();
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("4 2 3 3 3 3 3"));
}

// Fortune's Favor deals the aces first, then rows 0 and 1 from the first other cards.
TEST_F(LayoutAndDealGamesTest, FortunesFavorRefillsAnEmptiedPileAtOnceAsPartOfTheMove)
{
    CardEngine *table = deal(QStringLiteral("fortunesFavor"),
                             DeckOrder::dealing({{0, "2H"}, {1, "3H"}, {2, "4H"}, {12, "9S"}, {13, "8D"}}));
    const QString dealt = driver->piles();
    play({{"2H", "foundation0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("9S")) << "face up from the stock";
    driver->clickStock();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("8D"));
    play({{"3H", "foundation0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), QStringLiteral("8D")) << "from the waste";
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), QStringLiteral("3H"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("8D"));
    table->undo();
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
}

TEST_F(LayoutAndDealGamesTest, FortunesFavorsPilesTakeNothingFromThePlayerWhenEmpty)
{
    deal(QStringLiteral("fortunesFavor"), DeckOrder::dealing({{0, "2H"}}));
    Line *stock = driver->stock();
    while (Card *card = stock->getPlaceholder(0).tailItem()) {
        stock->removeCards({card});
        card->turnover();
        driver->temporaryLine(1)->addCard(card, 5, false, -1, true, false);
    }
    driver->settle();
    play({{"2H", "foundation0", MOVES}});
    EXPECT_EQ(counts(QStringLiteral("slots0")).left(1), QStringLiteral("0")) << "nothing left to refill it";
    Card *card = driver->card(driver->temporaryLine(0), 1);
    EXPECT_FALSE(driver->drag(card, driver->temporaryLine(0), 0));
}

TEST_F(LayoutAndDealGamesTest, CarpetsCellsHoldOneCardAndAnEmptiedCellTakesAnyCard)
{
    // The cells fill row by row: index i to row i / 5, cell i mod 5.
    deal(QStringLiteral("carpetAcesNotFoundations"), DeckOrder::dealing({{0, "AH"}, {6, "KC"}, {7, "QD"}}));
    play({{"QD", "slots1.1", REFUSED}, {"AH", "foundation0", MOVES}, {"KC", "slots0.0", MOVES},
          {"QD", "slots1.1", MOVES}});
    EXPECT_EQ(counts(QStringLiteral("slots1")), QStringLiteral("1 1 0 1 1"));
}

TEST_F(LayoutAndDealGamesTest, CarpetWithItsAcesDealsThemToTheFoundationsFirst)
{
    deal(QStringLiteral("carpetAcesFoundations"), DeckOrder::dealing({{0, "9H"}, {30, "AH"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("9H"));
}

// Alhambra takes the first ace and king of each suit, here the first eight
// cards; the others follow in order, four to each reserve column (column c's top
// is index 32 + c), then the stock from index 40.
TEST_F(LayoutAndDealGamesTest, AlhambrasBasesAndItsWasteTakingReserveCardsUpOrDownInSuit)
{
    CardEngine *table = deal(QStringLiteral("alhambra"),
                             DeckOrder::dealing({{0, "KS"}, {1, "AD"}, {2, "KC"}, {3, "AS"}, {4, "KH"}, {5, "KD"}, {6, "AC"},
                                                 {7, "AH"}, {32, "6D"}, {33, "4D"}, {34, "3D"}, {35, "6S"}, {40, "5D"}},
                                                2));
    QStringList bases;
    for (int index = 0; index < 8; ++index)
        bases << pileText(QStringLiteral("foundation%1").arg(index));
    EXPECT_EQ(bases.join(' '), QStringLiteral("AH AD AC AS KH KD KC KS"));
    EXPECT_EQ(counts(QStringLiteral("columns")), QStringLiteral("4 4 4 4 4 4 4 4"));
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("64"));
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
    driver->clickStock();
    ASSERT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("5D"));
    play({{"6S", "waste", REFUSED}, {"4D", "waste", MOVES}, {"3D", "waste", MOVES}, {"6D", "waste", REFUSED},
          {"6S", "columns.1", REFUSED}});
    EXPECT_EQ(table->moves, 3);
    // King and ace join, both ways.
    place(QStringLiteral("KS"), QStringLiteral("waste"));
    place(QStringLiteral("AS"), QStringLiteral("columns.7"));
    play({{"AS", "waste", MOVES}});
    place(QStringLiteral("KS"), QStringLiteral("columns.6"));
    play({{"KS", "waste", MOVES}});
    Card *base = driver->card(driver->foundation(0));
    EXPECT_FALSE(driver->drag(base, driver->columns(), 7)) << "nothing leaves a foundation";
}

} // namespace
