#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

#include <utility>

namespace {

class BisleyTest : public RulesFixture
{
protected:
    // Lays the ranks (ace first) of the suit onto the foundation over what it holds.
    void lay(const QString &suit, std::initializer_list<int> ranks, int foundation)
    {
        for (int rank : ranks) {
            const QString notation = QStringLiteral("A23456789TJQK").at(rank - 1) + suit.left(1);
            if (Card *card = cardNamed(notation); card->placeholders != driver->foundation(foundation))
                place(card, driver->foundation(foundation));
        }
    }
};

// The aces, named first, are dealt to the foundations; the columns then take
// index 4 onwards across the upper row and then the lower row: the top cards
// are indices 40 to 45 (upper row) and 46 to 51 (lower row), each with the
// card 12 lower beneath it.
const std::map<int, QString> ACES = {{0, "AH"}, {1, "AD"}, {2, "AC"}, {3, "AS"}};

const std::vector<MoveCase> MOVE_CASES = {
    {"a column takes a card of its suit one rank up or down; an emptied column takes nothing", "bisley12Columns",
     DeckOrder::with(ACES, {{40, "2H"}, {28, "3H"}, {16, "4H"}, {4, "5H"}, {41, "6H"}, {42, "7S"}, {43, "6S"},
                            {44, "4S"}, {45, "KS"}}),
     join({{{"7S", "slots0.1", REFUSED}, {"7S", "slots0.3", MOVES}, {"4S", "slots0.3", REFUSED}},
           eachOnto(QStringLiteral("2H 3H 4H 5H"), QStringLiteral("foundation0")),
           {{"KS", "slots0.0", REFUSED}, {"6H", "foundation0", MOVES}}})},
    {"a king goes onto its own king foundation, a queen onto it; a king onto a queen of its suit", "bisley12Columns",
     DeckOrder::with(ACES, {{46, "KH"}, {47, "QH"}, {48, "KD"}, {49, "QD"}}),
     {{"KH", "foundation5", REFUSED},
      {"KH", "foundation4", MOVES},
      {"QH", "foundation4", MOVES},
      {"KD", "slots1.3", MOVES}}},
};

TEST_F(BisleyTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(BisleyTest, TheAcesStartTheAceFoundationsInSuitOrder)
{
    for (const char *code : {"bisley12Columns", "bisley13Columns"}) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code));
        EXPECT_EQ(pileText(QStringLiteral("foundation0")) + pileText(QStringLiteral("foundation1"))
                      + pileText(QStringLiteral("foundation2")) + pileText(QStringLiteral("foundation3")),
                  QStringLiteral("AHADACAS"));
        EXPECT_EQ(foundationRanks(), QStringLiteral("A A A A K K K K"));
    }
}

// Hearts from the ace to the 6 on their ace foundation and from the king down
// to the 8 on their king foundation; the 7 on a column meets both.
TEST_F(BisleyTest, MeetingFoundationsPassTheKingFoundationOverCardByCardAsOneUndoableStep)
{
    struct Case
    {
        const char *name;
        int foundation;
        bool animations;
    };
    for (const Case &row : {Case{"onto the ace foundation", 0, false}, Case{"onto the king foundation", 4, false},
                            Case{"onto the king foundation, animated", 4, true}}) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QStringLiteral("bisley12Columns"), DeckOrder::dealing(DeckOrder::with(ACES, {{46, "7H"}})));
        lay(Line::HEART, {1, 2, 3, 4, 5, 6}, 0);
        lay(Line::HEART, {13, 12, 11, 10, 9, 8}, 4);
        const QString before = driver->piles();
        table->showAnimations = row.animations;
        // The 7 itself passes over too when it went onto the king foundation.
        ASSERT_TRUE(driver->drag(faceUpCard(QStringLiteral("7H")), driver->foundation(row.foundation), 0));
        driver->settle();
        EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"));
        EXPECT_EQ(pileText(QStringLiteral("foundation4")), QString());
        EXPECT_EQ(table->moves, 1);
        table->undo();
        driver->settle();
        EXPECT_EQ(driver->piles(), before);
    }
}

TEST_F(BisleyTest, WonWhenTheSuitsMeetAndNotLostWhileTheLastCardsPassOver)
{
    CardEngine *table = deal(QStringLiteral("bisley12Columns"), DeckOrder::dealing(DeckOrder::with(ACES, {{46, "7H"}})));
    QSignalSpy lost(table, &CardEngine::gameLost);
    for (const auto &[suit, foundation] : {std::pair{Line::DIAMOND, 1}, {Line::CLUB, 2}, {Line::SPADE, 3}})
        lay(suit, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, foundation);
    lay(Line::HEART, {1, 2, 3, 4, 5, 6}, 0);
    lay(Line::HEART, {13, 12, 11, 10, 9, 8}, 4);
    table->showAnimations = true;
    expectWinningPlay(faceUpCard(QStringLiteral("7H")), driver->foundation(0), 52);
    EXPECT_EQ(lost.count(), 0);
}

} // namespace
