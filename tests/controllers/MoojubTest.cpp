/*
 * Checks Moojub, where a click sends the top card of a waste pile into a grid of four rows and
 * thirteen cells. The driver's columns are the waste piles and its temporary lines are the grid
 * rows. Early play is tested with fixed deals and clicks; later positions are laid out by hand and
 * then clicked or given to the loss test. The grid is compared as one line of text, next to the
 * score and the move count.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/MoojubController.h"

#include <algorithm>
#include <tuple>

namespace {

// The loss test opened for the tests.
class MoojubProbe : public MoojubController
{
public:
    using MoojubController::checkIfLost;
};

// Adds the reading, clicking and laying out that the tests share. A test deals or adopts a table
// first, since these helpers work on the driver's current one.
class MoojubTest : public RulesFixture
{
protected:
    // The grid row by row ("2C 3C|AC" for two cells), rows joined by " / ".
    QString grid() const
    {
        QStringList rows;
        for (int row = 0; row < 4; ++row) {
            QStringList cells;
            for (int cell = 0; cell < 13; ++cell) {
                const QString cards = CardNotation::pile(driver->temporaryLine(row), cell);
                // Empty cells are left out, so the text does not show a gap within a row; tests
                // that care about the cell read its pile by name. Empty rows do keep their place,
                // and a bare grid reads " /  /  / ".
                if (!cards.isEmpty())
                    cells << cards;
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QStringLiteral(" / "));
    }
    void clickEach(const QString &cards)
    {
        for (const QString &card : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            driver->click(faceUpCard(card));
    }
    // Lays the grid as given (row, cell, cards bottom first) and the waste piles'
    // top cards, every other card beneath those tops, the stock empty.
    void position(const std::vector<std::tuple<int, int, QString>> &cells, const QStringList &tops)
    {
        // The order of the three passes matters. The grid cards leave their piles first, then the
        // rest of the pack, stock included, is spread over the four waste piles, and the tops go
        // on last so that nothing covers them. A card named in either list is skipped in the
        // middle pass.
        std::vector<Card *> named;
        for (const auto &[row, cell, cards] : cells) {
            for (const QString &card : cards.split(QLatin1Char(' '))) {
                named.push_back(cardNamed(card));
                place(named.back(), driver->temporaryLine(row), cell);
            }
        }
        std::vector<Card *> topCards;
        for (const QString &top : tops)
            topCards.push_back(cardNamed(top));
        int pile = 0;
        for (Card *card : driver->allCards()) {
            if (std::find(named.begin(), named.end(), card) == named.end()
                && std::find(topCards.begin(), topCards.end(), card) == topCards.end())
                place(card, driver->columns(), pile++ % 4);
        }
        for (size_t index = 0; index < topCards.size(); ++index)
            place(topCards[index], driver->columns(), static_cast<int>(index));
    }
};

TEST_F(MoojubTest, TheLowestTopCardOpensEachNewRow)
{
    CardEngine *table = deal(QStringLiteral("moojub"), DeckOrder::dealing({{0, "5H"}, {1, "2C"}, {2, "9S"}, {3, "KH"}}));
    EXPECT_EQ(table->score, 0);
    // The 2 of clubs is the lowest top card, so none of these three may open the first row. Once
    // it has gone the 5 is the lowest, and after that the 9.
    clickEach(QStringLiteral("5H 9S KH"));
    EXPECT_EQ(grid(), QStringLiteral(" /  /  / "));
    EXPECT_EQ(table->moves, 0);
    clickEach(QStringLiteral("2C 5H 9S"));
    EXPECT_EQ(grid(), QStringLiteral("2C / 5H / 9S / "));
    EXPECT_EQ(table->moves, 3);
    EXPECT_EQ(table->score, 3);
}

TEST_F(MoojubTest, ACardBuildsOnItsRowOrOpensACellOnlyWhenNoLowerCardOfItsSuitWaits)
{
    // The second deal puts the 3, the ace, the 4 and the king of clubs on the waste piles.
    CardEngine *table = deal(QStringLiteral("moojub"), DeckOrder::dealing({{0, "2C"}, {1, "9H"}, {2, "9D"}, {3, "9S"},
                                                                          {4, "3C"}, {5, "AC"}, {6, "4C"}, {7, "KC"}}));
    clickEach(QStringLiteral("2C 9H 9D 9S"));
    driver->clickStock();
    clickEach(QStringLiteral("3C KC"));
    EXPECT_EQ(grid(), QStringLiteral("2C 3C / 9H / 9D / 9S")) << "the 3 builds though the ace waits; the king waits";
    // The ace opens row 0's second cell, the king still waits for the 4, and the 4 builds on the
    // 3. With the four cards that opened the rows that makes seven in the grid, one point each.
    clickEach(QStringLiteral("AC KC 4C"));
    EXPECT_EQ(grid(), QStringLiteral("2C 3C 4C|AC / 9H / 9D / 9S"));
    clickEach(QStringLiteral("KC"));
    EXPECT_EQ(grid(), QStringLiteral("2C 3C 4C|AC / 9H / 9D / 9S")) << "row 0's third cell waits for row 3's second";
    EXPECT_EQ(table->score, 7);
    // The king's refused click left no step behind, so this takes back the 4 of clubs.
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("4C")) << "back on its waste pile";
    EXPECT_EQ(table->score, 6);
}

TEST_F(MoojubTest, AnAceGoesOntoTheKingOfItsSuitAndACellWaitsForTheOneAboveIt)
{
    deal(QStringLiteral("moojub"));
    position({{0, 0, "KD"}, {1, 0, "AH"}, {2, 0, "AC"}, {3, 0, "AS"}}, {"AD", "QH", "QS", "QC"});
    clickEach(QStringLiteral("AD"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("KD AD"));

    deal(QStringLiteral("moojub"));
    // Row 0 has five cells filled and the other rows four. The jack of clubs fits on no club in
    // the grid and needs a fifth cell in row 2, which has to wait for the fifth cell of row 1.
    position({{0, 0, "AH"}, {0, 1, "3H"}, {0, 2, "5H"}, {0, 3, "7H"}, {0, 4, "9H"},
              {1, 0, "AD"}, {1, 1, "3D"}, {1, 2, "5D"}, {1, 3, "7D"},
              {2, 0, "AC"}, {2, 1, "3C"}, {2, 2, "5C"}, {2, 3, "7C"},
              {3, 0, "AS"}, {3, 1, "3S"}, {3, 2, "5S"}, {3, 3, "7S"}},
             {"JC", "QD", "QS", "QH"});
    clickEach(QStringLiteral("JC"));
    EXPECT_EQ(pileText(QStringLiteral("slots2.4")), QString()) << "row 1's fifth cell is empty";
    place(cardNamed(QStringLiteral("9D")), driver->temporaryLine(1), 4);
    clickEach(QStringLiteral("JC"));
    EXPECT_EQ(pileText(QStringLiteral("slots2.4")), QStringLiteral("JC"));
}

TEST_F(MoojubTest, GridCardsCannotBePickedUp)
{
    CardEngine *table = deal(QStringLiteral("moojub"), DeckOrder::dealing({{0, "AS"}}));
    clickEach(QStringLiteral("AS"));
    Card *ace = faceUpCard(QStringLiteral("AS"));
    EXPECT_FALSE(driver->drag(ace, driver->columns(), 1));
    driver->click(ace);
    EXPECT_FALSE(driver->selectionPending());
    EXPECT_EQ(table->moves, 1);
}

TEST_F(MoojubTest, LostOnlyWithTheStockSpentAndNoTopCardToPlace)
{
    struct Case
    {
        const char *name;
        std::vector<std::tuple<int, int, QString>> cells;
        QStringList tops;
        bool lost;
    };
    // Row 0 has its second cell and the other rows only their first, so row 1 is the next to get
    // one. The 8 of hearts can therefore go down, while the 8s of diamonds and spades wait for the
    // cell above theirs and the 9s for those 8s.
    const std::vector<std::tuple<int, int, QString>> fourRows = {
        {0, 0, "2C"}, {0, 1, "4C"}, {1, 0, "2H"}, {2, 0, "2D"}, {3, 0, "2S"}};
    const std::vector<Case> cases = {
        {"each top waits for a lower card or for the cell above", fourRows, {"9D", "9S", "8D", "8S"}, true},
        {"a heart opens the cell below the clubs' second", fourRows, {"9D", "9S", "8D", "8H"}, false},
        {"a spade opens the last row", {{0, 0, "2C"}, {1, 0, "2H"}, {2, 0, "2D"}}, {"9D", "9S", "8D", "8C"}, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        auto *table = new MoojubProbe();
        adopt(table);
        // Asked before position empties the stock, so this covers the fresh deal, where cards are
        // still to come.
        EXPECT_FALSE(table->checkIfLost()) << "the stock holds cards";
        position(row.cells, row.tops);
        EXPECT_EQ(table->checkIfLost(), row.lost);
    }
}

TEST_F(MoojubTest, WonWhenEveryCardLiesInTheGrid)
{
    deal(QStringLiteral("moojub"));
    // Twelve clubs and three full suits make 51 cards; the king of clubs is the 52nd and builds on
    // his queen.
    position({{0, 0, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC"},
              {1, 0, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"},
              {2, 0, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"},
              {3, 0, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS"}},
             {"KC"});
    expectWinningPlay(faceUpCard(QStringLiteral("KC")), nullptr, 52);
}

} // namespace
