#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

using FaerieQueenGamesTest = RulesFixture;

// Deal index 0 opens column 0; each stock click deals the next index.
constexpr int PACKS = 2;

TEST_F(FaerieQueenGamesTest, TheFirstKingOfTheDeckOpensTheFirstColumnInEveryDeal)
{
    for (const char *code : {"faerieQueen", "salicLaw"}) {
        SCOPED_TRACE(code);
        const QList<CardRecord> order = DeckOrder::dealing({{0, "5H"}, {1, "7C"}, {2, "KD"}}, PACKS);
        for (int restart = 0; restart < 2; ++restart) {
            CardEngine *table = deal(QString::fromLatin1(code), order);
            EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KD"));
            EXPECT_EQ(stockCount(), 103);
            EXPECT_EQ(CardNotation::write(driver->card(driver->stock())), QStringLiteral("#5H"))
                << "the card on top once the king was lifted";
            EXPECT_EQ(table->allCardsRandom, order) << "a restart rigs the same king again";
        }
    }
}

TEST_F(FaerieQueenGamesTest, EachStockCardIsDealtByItsRank)
{
    // Column 0's king stays alone while the 9 falls on the latest king's column.
    const std::map<int, QString> deck = {{0, "KH"}, {1, "KS"}, {2, "9H"}, {3, "AD"}, {4, "KC"}, {5, "AS"}, {6, "QD"}};
    struct Case
    {
        const char *code;
        std::map<QString, QString> piles;
    };
    const std::vector<Case> cases = {
        {"faerieQueen",
         {{"columns.0", "KH"}, {"columns.1", "KS 9H"}, {"columns.2", "KC QD"}, {"columns.3", ""},
          {"foundation0", "AD"}, {"foundation1", "AS"}}},
        // The queen row is foundations 0 to 7, the aces' foundations 8 to 15.
        {"salicLaw",
         {{"columns.0", "KH"}, {"columns.1", "KS 9H"}, {"columns.2", "KC"}, {"foundation0", "QD"},
          {"foundation8", "AD"}, {"foundation9", "AS"}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.code);
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(deck, PACKS));
        clickStock(6);
        for (const auto &[pile, cards] : row.piles)
            EXPECT_EQ(pileText(pile), cards) << pile.toStdString();
        EXPECT_EQ(table->moves, 6) << "one move a click";
        table->undo();
        EXPECT_EQ(CardNotation::write(driver->card(driver->stock())), QStringLiteral("#QD")) << "back, face down";
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(FaerieQueenGamesTest, OnlyALoneKingTakesACardAndEmptiedColumnsWaitForTheNextKing)
{
    deal(QStringLiteral("faerieQueen"), DeckOrder::dealing({{0, "KH"}, {1, "KS"}, {2, "9H"}, {3, "KC"}, {4, "QD"},
                                                            {5, "8C"}, {6, "KD"}, {7, "4H"}},
                                                           PACKS));
    clickStock(4); // KH | KS 9H | KC QD
    play({{"QD", "columns.1", REFUSED},
          {"9H", "columns.3", REFUSED},
          {"KC", "columns.3", REFUSED},
          {"KH", "columns.2", REFUSED},
          {"KC", "columns.0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KH KC QD"));
    // Column 2 is empty now: the next card follows its king of clubs, the next king opens it.
    clickStock(3);
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KH KC QD 8C"));
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("KD 4H"));
}

TEST_F(FaerieQueenGamesTest, ARunMovesWhenAsManyKingsStandAloneAsItHasCardsAboveItsFirst)
{
    // KH | KC QD JC: the run of three has one lone king, the one it would go onto.
    deal(QStringLiteral("faerieQueen"),
         DeckOrder::dealing({{0, "KH"}, {1, "KC"}, {2, "QD"}, {3, "JC"}, {4, "KS"}}, PACKS));
    clickStock(3);
    play({{"KC", "columns.0", REFUSED}});
    clickStock(1); // a second lone king
    play({{"KC", "columns.0", MOVES}});
}

// Every card but an ace or a king falls on the column of the latest king dealt,
// wherever the emptied columns are, and the king that fills an emptied column
// is the latest from then on. (In Salic Law no king ever leaves its column.)
TEST_F(FaerieQueenGamesTest, EveryOtherCardFallsOnTheColumnOfTheLatestKingDealt)
{
    struct Case
    {
        const char *name;
        std::map<int, QString> deck;
        // Clicks on the stock before and after the move that empties a column.
        int before;
        Step move;
        int after;
        std::map<QString, QString> piles;
    };
    const std::vector<Case> cases = {
        {"column 0 emptied", {{0, "KH"}, {1, "QS"}, {2, "KD"}, {3, "7C"}, {4, "KC"}, {5, "5H"}}, 2,
         {"KH", "columns.1", MOVES}, 3, {{"columns.0", "KC 5H"}, {"columns.1", "KD KH QS 7C"}}},
        {"a middle column emptied onto the latest king",
         {{0, "KH"}, {1, "KS"}, {2, "QH"}, {3, "KC"}, {4, "5D"}, {5, "KD"}, {6, "4C"}}, 3,
         {"KS", "columns.2", MOVES}, 3, {{"columns.0", "KH"}, {"columns.1", "KD 4C"}, {"columns.2", "KC KS QH 5D"}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        deal(QStringLiteral("faerieQueen"), DeckOrder::dealing(row.deck, PACKS));
        clickStock(row.before);
        play({row.move});
        clickStock(row.after);
        for (const auto &[pile, cards] : row.piles)
            EXPECT_EQ(pileText(pile), cards) << pile.toStdString();
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// With the unshuffled deck each suit of each pack is dealt in turn, king to ace: the
// columns hold a suit from the king down to the 2 each, the aces went up, and the
// last card, the second ace of hearts, is the last click.
TEST_F(FaerieQueenGamesTest, TheColumnsBuildInAnySuitFromTheClickThatEmptiesTheStock)
{
    CardEngine *table = deal(QStringLiteral("faerieQueen"));
    clickStock(102);
    ASSERT_EQ(stockCount(), 1);
    TableDriver &d = *driver;
    Line *columns = d.columns();
    ASSERT_TRUE(d.drag(d.card(columns, 0), d.foundation(0), 0)) << "a 2 of spades onto an ace";
    Card *twoOfClubs = d.card(columns, 1);
    EXPECT_FALSE(d.drag(twoOfClubs, columns, 0)) << "onto the 3 of spades while the stock lasts";
    clickStock(1);
    EXPECT_EQ(columns->buildStackOption, Line::ANY_COLOUR);
    const QString emptied = d.piles();
    const int moves = table->moves;
    const int steps = table->undoArray.length();
    clickStock(1);
    EXPECT_EQ(table->moves, moves) << "the empty stock takes no click";
    EXPECT_EQ(table->undoArray.length(), steps);

    table->undo();
    EXPECT_EQ(columns->buildStackOption, Line::CANNOT_BUILD_CARDS);
    EXPECT_EQ(CardNotation::write(d.card(d.stock())), QStringLiteral("#AH"));
    EXPECT_FALSE(d.drag(twoOfClubs, columns, 0));
    table->redo();
    EXPECT_EQ(columns->buildStackOption, Line::ANY_COLOUR);
    EXPECT_EQ(d.piles(), emptied);
    EXPECT_TRUE(d.drag(twoOfClubs, columns, 0));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).right(5), QStringLiteral("3S 2C"));
}

TEST_F(FaerieQueenGamesTest, SalicLawNeverBuildsOnTheColumnsAndItsQueenRowIsNeverPicked)
{
    deal(QStringLiteral("salicLaw"));
    clickStock(103);
    EXPECT_EQ(driver->columns()->buildStackOption, Line::CANNOT_BUILD_CARDS);
    EXPECT_EQ(pileText(QStringLiteral("foundation7")), QStringLiteral("QH"));
    for (int queenSlot = 0; queenSlot < 8; ++queenSlot)
        EXPECT_FALSE(driver->foundation(queenSlot)->canCardBeMoved(driver->card(driver->foundation(queenSlot)), true));
}

} // namespace
