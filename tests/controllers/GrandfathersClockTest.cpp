#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

using GrandfathersClockTest = RulesFixture;

// Dealt first, from one o'clock round the face: the foundations' start ranks.
const std::map<int, QString> HOURS = {{0, "TH"}, {1, "JH"}, {2, "QH"}, {3, "KH"}, {4, "2H"},  {5, "3H"},
                                      {6, "4H"}, {7, "5H"}, {8, "6H"}, {9, "7H"}, {10, "8H"}, {11, "9H"}};

TEST_F(GrandfathersClockTest, TheFoundationsAreStartedWithTheirRanksWhereverTheyLieInTheDeck)
{
    // The fixture's deck, king of spades on top: the spades from the king to the 2 are the first of their ranks.
    deal(QStringLiteral("grandfathersClock"));
    QStringList starts;
    for (int index = 0; index < 12; ++index)
        starts << pileText(QStringLiteral("foundation%1").arg(index));
    EXPECT_EQ(starts.join(QLatin1Char(' ')), QStringLiteral("TS JS QS KS 2S 3S 4S 5S 6S 7S 8S 9S"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("T J Q K 2 3 4 5 6 7 8 9"));
    // The stock's top card, dealt after the starters, lies at the bottom of the upper row's first column.
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")).left(2), QStringLiteral("AS"));
}

// The columns, upper row then lower row, take index 12 onwards in turn; their
// top cards are indices 44 to 47 (upper row) and 48 to 51 (lower row), the
// cards beneath each 8 lower.
const std::vector<MoveCase> MOVE_CASES = {
    {"the king's foundation takes an ace next; the 10's ends with an ace and takes nothing more", "grandfathersClock",
     DeckOrder::with(HOURS, {{44, "AC"}, {45, "JC"}, {46, "QC"}, {47, "KC"}, {48, "AD"}, {49, "2C"}, {41, "2D"}}),
     join({{{"AC", "foundation3", MOVES}},
           eachOnto(QStringLiteral("JC QC KC AD"), QStringLiteral("foundation0")),
           {{"2C", "foundation0", REFUSED}, {"2C", "foundation3", MOVES}}})},
    {"columns build down in any suit one card at a time; an emptied column takes any card", "grandfathersClock",
     DeckOrder::with(HOURS, {{44, "3C"}, {36, "4C"}, {28, "5C"}, {20, "4D"}, {12, "5D"}, {45, "KC"}, {46, "7S"},
                             {38, "8D"}, {47, "9C"}, {48, "QS"}, {40, "8C"}}),
     join({eachOnto(QStringLiteral("3C 4C 5C"), QStringLiteral("foundation4")),
           eachOnto(QStringLiteral("4D 5D"), QStringLiteral("foundation5")),
           {{"KC", "slots0.0", MOVES},
            {"QS", "slots0.0", MOVES},
            {"8D", "slots0.3", REFUSED},
            {"7S", "slots0.3", REFUSED},
            {"7S", "slots1.0", MOVES}}})},
};

TEST_F(GrandfathersClockTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

// The two rows share the stage's height below the upper row's top at 73.
TEST_F(GrandfathersClockTest, TheRowsShareTheStageHeight)
{
    struct Case
    {
        const char *code;
        qreal stageHeight;
        qreal upperHeight;
        qreal lowerY;
    };
    for (const Case &row : {Case{"grandfathersClock", 600, 253, 336}, Case{"grandfathersClock", 900, 350, 433},
                            Case{"bisley12Columns", 600, 253, 336}, Case{"bisley13Columns", 900, 350, 433}}) {
        SCOPED_TRACE(std::string(row.code) + " " + std::to_string(int(row.stageHeight)));
        CardEngine *table = deal(QString::fromLatin1(row.code));
        table->setSize(1000, row.stageHeight);
        Line *upper = driver->temporaryLine(0);
        Line *lower = driver->temporaryLine(1);
        EXPECT_EQ(upper->placeholdersArea.height(), row.upperHeight);
        EXPECT_EQ(lower->y(), row.lowerY);
        EXPECT_EQ(lower->placeholdersArea.top(), row.lowerY);
        EXPECT_EQ(lower->placeholdersArea.height(), row.stageHeight - 73 - 20 - 33 - row.upperHeight);
        EXPECT_EQ(driver->card(lower, 0, 0)->y(), row.lowerY) << "the cards follow their row";
    }
}

TEST_F(GrandfathersClockTest, DropsOntoTheLowerRowAreTakenWhereItStands)
{
    CardEngine *table = deal(QStringLiteral("grandfathersClock"), DeckOrder::dealing(DeckOrder::with(HOURS, {{45, "7D"}, {50, "8S"}})));
    table->setSize(1000, 900);
    play({{"7D", "slots1.2", MOVES}});
}

TEST_F(GrandfathersClockTest, WonWhenTheLastColumnCardReachesItsHour)
{
    deal(QStringLiteral("grandfathersClock"));
    // Each foundation from its dealt card on to its hour, any suit; the 9 of
    // the last foundation is played from a column.
    std::vector<Card *> free;
    for (Card *card : driver->allCards()) {
        if (card->lineOfPlaceholders != driver->foundation(0)->groupOfPlaceholders)
            free.push_back(card);
    }
    Card *last = nullptr;
    for (int index = 0; index < 12; ++index) {
        Line *foundation = driver->foundation(index);
        for (int rank = driver->card(foundation)->number % 13 + 1; foundation->getPlaceholder(0).length() < foundation->maxNumberOfCards;
             rank = rank % 13 + 1) {
            auto found = std::find_if(free.begin(), free.end(), [rank](Card *card) { return card && card->number == rank; });
            ASSERT_NE(found, free.end());
            last = std::exchange(*found, nullptr);
            if (index == 11 && foundation->getPlaceholder(0).length() == foundation->maxNumberOfCards - 1)
                break;
            place(last, foundation);
        }
    }
    place(last, driver->temporaryLine(1), 3);
    EXPECT_FALSE(engine->won());
    expectWinningPlay(last, driver->foundation(11), 52);
}

} // namespace
