#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "library/utils/SoundPlayer.h"

namespace {

using YukonGamesTest = RulesFixture;

// One pack: column 0 is deal index 0; column c (1 to 6) holds c face-down cards
// under the face-up indices T(c), 27 + c, 33 + c, 39 + c and, on top, 45 + c,
// where T(c) = 7, 13, 18, 22, 25, 27 starts row c of the triangle.
const std::vector<MoveCase> MOVE_CASES = {
    {"a picked card takes every card on it, in no order, where it alone fits", "yukon",
     {{34, "6H"}, {40, "2C"}, {46, "KD"}, {47, "7S"}, {48, "7D"}},
     {{"6H", "columns.3", REFUSED}, {"6H", "columns.2", MOVES}}},
    {"only a king, with whatever lies on it, fills an empty column", "yukon", {{0, "AH"}, {35, "QS"}, {36, "KH"}},
     {{"AH", "foundation0", MOVES}, {"QS", "columns.0", REFUSED}, {"KH", "columns.0", MOVES}}},
    {"russian: the 5 of spades goes onto the 6 of spades and no other 6", "russianRozavaruz",
     {{40, "5S"}, {47, "6H"}, {48, "6C"}, {49, "6S"}},
     {{"5S", "columns.2", REFUSED}, {"5S", "columns.3", REFUSED}, {"5S", "columns.4", MOVES}}},
    // Column 8 holds deal indices 55, 63, ..., 103 face up; column 7 ends in index 102.
    {"two packs: a column's whole face-up group goes onto a 9 of the other colour", "yukon2Decks9Columns",
     {{0, "8H"}, {55, "8H"}, {102, "9S"}}, {{"8H", "columns.7", MOVES}}, 2},
};

TEST_F(YukonGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(YukonGamesTest, APickedCardTakesExactlyTheCardsOnIt)
{
    deal(QStringLiteral("yukon"), DeckOrder::dealing({{34, "6H"}, {40, "2C"}, {46, "KD"}, {47, "7S"}}));
    const QString left = pileText(QStringLiteral("columns.1")).chopped(9);
    play({{"6H", "columns.2", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.2")).right(11), QStringLiteral("7S 6H 2C KD"));
    EXPECT_EQ(pileText(QStringLiteral("columns.1")), left);
}

TEST_F(YukonGamesTest, AGroupGoesToNoFoundation)
{
    deal(QStringLiteral("yukon"), DeckOrder::dealing({{0, "AH"}, {40, "2H"}, {46, "5C"}}));
    play({{"AH", "foundation0", MOVES}});
    const int moves = engine->moves;
    SoundPlayer::instance().clearPlayed();
    play({{"2H", "foundation0", REFUSED}});
    EXPECT_EQ(engine->moves, moves);
    EXPECT_TRUE(SoundPlayer::instance().played().contains(QStringLiteral("WrongMoveSound")));
    driver->doubleClick(faceUpCard(QStringLiteral("2H")));
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH")) << "not sent home either";
}

TEST_F(YukonGamesTest, ADoubleClickSendsAGroupToTheFirstColumnAfterItsOwn)
{
    // Column 3's 6 of hearts heads a group of three; columns 1 and 5 end in black 7s.
    deal(QStringLiteral("yukon"), DeckOrder::dealing({{36, "6H"}, {46, "7S"}, {50, "7C"}}));
    driver->doubleClick(faceUpCard(QStringLiteral("6H")));
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("columns.5")).right(11), QStringLiteral("7C 6H 9H 3H")) << "not back to column 1";
    EXPECT_EQ(pileText(QStringLiteral("columns.3")).right(2), QStringLiteral("7D"));
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(YukonGamesTest, AGroupMoveThatTurnsACardUpIsUndoneAndRedoneWhole)
{
    // Column 1 holds one face-down card under five face-up ones, headed by the 6 of hearts.
    CardEngine *table = deal(QStringLiteral("yukon"), DeckOrder::dealing({{1, "4D"}, {7, "6H"}, {47, "7C"}}));
    const QString before = driver->piles();
    EXPECT_EQ(pileText(QStringLiteral("columns.1")).left(6), QStringLiteral("#4D 6H"));
    play({{"6H", "columns.2", MOVES}});
    const QString after = driver->piles();
    EXPECT_EQ(pileText(QStringLiteral("columns.1")), QStringLiteral("4D"));
    EXPECT_EQ(table->moves, 1);
    table->undo();
    EXPECT_EQ(driver->piles(), before);
    table->redo();
    EXPECT_EQ(driver->piles(), after);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(YukonGamesTest, AutomaticMovesWaitForBothFoundationsOfTheOtherColour)
{
    // Column 0: the ace of hearts; column 1 ends in the 2 of hearts, column 2 in the ace of
    // clubs; the ace of spades lies under column 3's 9 of diamonds, which fits column 4's 10.
    CardEngine *table = deal(QStringLiteral("yukon"), DeckOrder::dealing({{0, "AH"}, {46, "2H"}, {47, "AC"},
                                                                          {42, "AS"}, {48, "9D"}, {49, "TS"}}));
    table->moveCardsToFinalSlotsAutomatically = true;
    play({{"AH", "foundation0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("AC")) << "an ace always goes up";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH")) << "a black foundation is empty";
    play({{"9D", "columns.4", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("AS"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H"));
}

TEST_F(YukonGamesTest, TheFoundationsStandOverTheColumns)
{
    struct Case
    {
        const char *code;
        qreal firstFoundation;
        qreal lastColumn;
    };
    for (const Case &row : {Case{"yukon", 449, 692}, Case{"yukon2Decks9Columns", 287, 854},
                            Case{"yukon2Decks10Columns", 287, 935}}) {
        SCOPED_TRACE(row.code);
        deal(QString::fromLatin1(row.code));
        EXPECT_EQ(driver->foundation(0)->pileOrigin(0), QPointF(row.firstFoundation, 73));
        const Line *columns = driver->columns();
        EXPECT_EQ(columns->pileOrigin(0), QPointF(206, 193));
        EXPECT_EQ(columns->pileOrigin(columns->numberOfPlaceholders - 1), QPointF(row.lastColumn, 193));
        EXPECT_FALSE(driver->stock()->showPlaceholders) << "the stock only holds the deck";
    }
}

} // namespace
