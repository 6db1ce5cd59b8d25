#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"

namespace {

class IntrigueGamesTest : public RulesFixture
{
protected:
    // The suit marks a foundation's slot shows, in the order hearts, diamonds, spades, clubs.
    QString shownSuits(int foundation) const
    {
        QString shown;
        const Placeholder *slot = driver->foundation(foundation)->placeholdersDisplay.front();
        for (const QString &suit : Line::ANY_SUIT)
            shown += slot->suitMark(suit)->isVisible() ? suit.left(1) : QString();
        return shown;
    }
};

// Deal index 0 opens column 0; each stock click deals the next index. Foundations
// 0 to 7 (6 up to jack) and 8 to 15 (5 down to king) stand above columns 0 to 7.
constexpr int PACKS = 2;

struct StockCase
{
    const char *code;
    std::map<int, QString> deck;
    int clicks;
    std::map<QString, QString> piles;
};

const std::map<int, QString> SIXES_AND_FIVES = {{0, "QH"}, {1, "6H"}, {2, "5C"}, {3, "6D"}, {4, "QS"}, {5, "6C"}, {6, "7S"}};

TEST_F(IntrigueGamesTest, TheModeDecidesWhereAFiveOrSixFromTheStockGoes)
{
    const std::vector<StockCase> cases = {
        {"intrigue", SIXES_AND_FIVES, 6,
         {{"foundation0", "6H"}, {"foundation8", "5C"}, {"foundation1", "6D"}, {"foundation2", "6C"},
          {"columns.0", "QH"}, {"columns.1", "QS 7S"}}},
        // The 6 of diamonds finds the first free six-line over column 1, which has no queen yet.
        {"laggardLady", SIXES_AND_FIVES, 6,
         {{"foundation0", "6H"}, {"foundation8", "5C"}, {"foundation1", "6C"}, {"columns.0", "QH 6D"},
          {"columns.1", "QS 7S"}}},
        // The second 6 of hearts finds no room in the hearts pair; the 6 of clubs comes before
        // its queen; the 5 of diamonds has no pair at all.
        {"glencoe",
         {{0, "QH"}, {1, "6H"}, {2, "6H"}, {3, "6C"}, {4, "QC"}, {5, "5C"}, {6, "5D"}, {7, "5H"}},
         7,
         {{"foundation0", "6H"}, {"foundation8", "5H"}, {"foundation9", "5C"}, {"foundation1", ""},
          {"foundation10", ""}, {"columns.0", "QH 6H 6C"}, {"columns.1", "QC 5D"}}},
    };
    for (const StockCase &row : cases) {
        SCOPED_TRACE(row.code);
        deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.deck, PACKS));
        clickStock(row.clicks);
        for (const auto &[pile, cards] : row.piles)
            EXPECT_EQ(pileText(pile), cards) << pile.toStdString();
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(IntrigueGamesTest, ThePlayerMovesSingleCardsAndStartsAFoundationOnlyAsTheModeAllows)
{
    struct Case
    {
        MoveCase position;
        int clicks;
    };
    const std::vector<Case> cases = {
        // QH 6D | QS: the 6 waits for a line over a column with a queen.
        {{"laggard lady: no 6 above a column without a queen", "laggardLady",
          {{0, "QH"}, {1, "6H"}, {2, "6D"}, {3, "QS"}, {4, "7S"}},
          {{"6D", "foundation2", REFUSED}, {"6D", "foundation1", MOVES}, {"7S", "foundation0", MOVES}},
          PACKS},
         4},
        // QH 7S 6C | QC 5D: the 6 of clubs goes onto any free line while the clubs pair has
        // room; a started line takes any suit; the 5 of diamonds starts nothing.
        {{"glencoe: some pair of the card's suit must have room", "glencoe",
          {{0, "QH"}, {1, "6H"}, {2, "7S"}, {3, "6C"}, {4, "QC"}, {5, "5D"}},
          {{"6C", "foundation3", MOVES}, {"7S", "foundation0", MOVES}, {"5D", "foundation10", REFUSED},
           {"5D", "foundation9", REFUSED}},
          PACKS},
         5},
        // QH | QS 9C 8D
        {{"nothing is built on a column but on a lone queen, one card at a time", "intrigue",
          {{0, "QH"}, {1, "QS"}, {2, "9C"}, {3, "8D"}},
          {{"9C", "columns.0", REFUSED}, {"8D", "columns.0", MOVES}, {"9C", "columns.0", REFUSED},
           {"9C", "columns.2", REFUSED}},
          PACKS},
         3},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.position.name);
        deal(QString::fromLatin1(row.position.code), DeckOrder::dealing(row.position.dealt, PACKS));
        clickStock(row.clicks);
        play(row.position.steps);
    }
}

TEST_F(IntrigueGamesTest, GlencoesQueensClaimTheirPairsAndUndoGivesThemBack)
{
    CardEngine *table = deal(QStringLiteral("glencoe"), DeckOrder::dealing({{0, "QH"}, {1, "QC"}, {2, "5C"}}, PACKS));
    EXPECT_EQ(driver->foundation(0)->restrictedSuits, QStringList{Line::HEART});
    EXPECT_EQ(shownSuits(8), QStringLiteral("H"));
    EXPECT_EQ(shownSuits(1), QString()) << "an unclaimed pair shows the any-card slot";
    clickStock(1);
    EXPECT_EQ(driver->foundation(9)->restrictedSuits, QStringList{Line::CLUB});
    EXPECT_EQ(shownSuits(1), QStringLiteral("C"));
    const QString claimed = driver->piles();

    table->undo();
    EXPECT_EQ(CardNotation::write(driver->card(driver->stock())), QStringLiteral("#QC"));
    for (int foundation : {1, 9}) {
        EXPECT_EQ(driver->foundation(foundation)->restrictedSuits, Line::ANY_SUIT);
        EXPECT_EQ(shownSuits(foundation), QString());
    }
    EXPECT_EQ(driver->foundation(8)->restrictedSuits, QStringList{Line::HEART}) << "the first pair keeps its claim";
    table->redo();
    EXPECT_EQ(driver->piles(), claimed);
    EXPECT_EQ(driver->foundation(1)->restrictedSuits, QStringList{Line::CLUB});
    EXPECT_EQ(shownSuits(9), QStringLiteral("C"));
    clickStock(1);
    EXPECT_EQ(pileText(QStringLiteral("foundation9")), QStringLiteral("5C"));
}

TEST_F(IntrigueGamesTest, AutomaticMovesRespectTheMode)
{
    // Laggard Lady: the 6 of diamonds waits on column 0 until a queen opens column 1.
    CardEngine *table = deal(QStringLiteral("laggardLady"),
                             DeckOrder::dealing({{0, "QH"}, {1, "6H"}, {2, "6D"}, {3, "QS"}}, PACKS));
    table->moveCardsToFinalSlotsAutomatically = true;
    clickStock(2);
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("QH 6D"));
    clickStock(1);
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("6D"));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("QH"));
}

} // namespace
