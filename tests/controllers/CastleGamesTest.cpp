#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/FortressController.h"

#include <QSignalSpy>

namespace {

class CastleGamesTest : public RulesFixture
{
protected:
    QString wingRows() const
    {
        QStringList wings;
        for (int wing = 0; wing < 2; ++wing) {
            QStringList rows;
            for (int row = 0; row < 4; ++row)
                rows << QString::number(driver->temporaryLine(wing)->getPlaceholder(row).length());
            wings << rows.join(QLatin1Char(' '));
        }
        return wings.join(QStringLiteral(" | "));
    }
};

// Beleaguered Castle deals round the rows left 0, right 0, left 1, ... right 3:
// index i goes to row i mod 8 (wing i mod 2, row (i mod 8) / 2), whose top card
// is index 48 + that number (rows 0 to 3 of the order) or 40 + it (4 to 7).
// Fortress deals round ten columns, tops 40 + c, column 0's top 50 and
// column 9's 51.
// The left row 3 and the right row 3 hold the hearts and the diamonds from
// the ace (on top) to the 6, and empty onto the foundations.
const std::map<int, QString> EMPTY_THIRD_ROWS = {{46, "AH"}, {38, "2H"}, {30, "3H"}, {22, "4H"}, {14, "5H"}, {6, "6H"},
                                                 {47, "AD"}, {39, "2D"}, {31, "3D"}, {23, "4D"}, {15, "5D"}, {7, "6D"}};
const Steps EMPTYING_THIRD_ROWS = join({eachOnto(QStringLiteral("AH 2H 3H 4H 5H 6H"), QStringLiteral("foundation0")),
                                        eachOnto(QStringLiteral("AD 2D 3D 4D 5D 6D"), QStringLiteral("foundation1"))});

const std::vector<MoveCase> MOVE_CASES = {
    {"beleaguered castle: with one empty row in each wing a run of 3 moves, a run of 4 does not",
     "beleagueredCastle",
     DeckOrder::with(EMPTY_THIRD_ROWS, {{32, "9S"}, {40, "8C"}, {48, "7S"}, {50, "TC"}, {25, "JS"}, {33, "TD"}, {41, "9C"},
                             {49, "8D"}, {51, "QS"}, {44, "JH"}}),
     join({EMPTYING_THIRD_ROWS,
           {{"JS", "slots1.1", REFUSED}, {"9S", "slots0.1", MOVES}, {"TD", "slots0.2", MOVES}}})},
    {"beleaguered castle: any card goes onto any card one rank higher, and into an empty row", "beleagueredCastle",
     DeckOrder::with(EMPTY_THIRD_ROWS, {{48, "8C"}, {49, "9C"}, {50, "7S"}, {51, "KS"}}),
     join({{{"8C", "slots1.0", MOVES}, {"7S", "slots1.0", MOVES}}, EMPTYING_THIRD_ROWS,
           {{"KS", "slots0.3", MOVES}}})},
    {"fortress: the 7 of spades goes onto the 6 of spades, not the 6 of hearts", "fortress",
     {{41, "7S"}, {42, "6S"}, {43, "8S"}, {44, "6H"}},
     {{"7S", "columns.4", REFUSED}, {"7S", "columns.2", MOVES}}},
    {"fortress: the 7 of spades goes onto the 8 of spades; no king goes onto an ace", "fortress",
     {{41, "7S"}, {43, "8S"}, {45, "KH"}, {46, "AH"}},
     {{"7S", "columns.3", MOVES}, {"KH", "columns.6", REFUSED}}},
};

TEST_F(CastleGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(CastleGamesTest, CitadelSendsEveryCardThatFitsAFoundationAsItIsDealt)
{
    // The 2 follows its ace; the rest is dealt king of spades first, so the
    // ace of spades (index 15), of clubs (27) and of diamonds (40) go up, and
    // the 3 of hearts, dealt last, joins its suit.
    deal(QStringLiteral("citadel"), DeckOrder::dealing({{0, "AH"}, {1, "2H"}, {2, "3C"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H 3H"));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AD"));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("AC"));
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("AS"));
    // The rows whose turn it was went without: left 0 and right 0 (indices 0, 1), right 3 (15),
    // right 1 (27), left 0 (40), right 1 (51).
    EXPECT_EQ(wingRows(), QStringLiteral("5 7 6 6 | 6 5 6 5"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")).left(2), QStringLiteral("3C")) << "index 2 went to left row 1";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// No two top cards of the columns are of one suit and next in rank (a king
// and an ace count as next in Chessboard), and no ace is on top.
const std::map<int, QString> NO_MOVE = {{50, "2S"}, {41, "5H"}, {42, "8D"}, {43, "JC"}, {44, "KS"},
                                        {45, "3H"}, {46, "6D"}, {47, "9C"}, {48, "QD"}, {51, "7S"}};

TEST_F(CastleGamesTest, ChessboardIsNotLostWhileTheBaseCardIsStillToBeChosen)
{
    for (const bool chessboard : {false, true}) {
        SCOPED_TRACE(chessboard ? "chessboard" : "fortress");
        auto *table = new FortressController(chessboard);
        QSignalSpy lost(table, &CardEngine::gameLost);
        table->allCardsRandom = DeckOrder::dealing(NO_MOVE);
        adopt(table);
        EXPECT_EQ(lost.count(), chessboard ? 0 : 1);
        EXPECT_EQ(prompt(), chessboard ? QStringLiteral("shown") : QStringLiteral("absent"));
    }
}

TEST_F(CastleGamesTest, ChessboardsBaseCardIsChosenByAClickAndUndoneAndRedoneAsOneMove)
{
    CardEngine *table = deal(QStringLiteral("chessboard"), DeckOrder::dealing({{43, "7S"}, {33, "9S"}, {44, "8S"}, {46, "AH"}}));
    const QString dealt = driver->piles();
    EXPECT_EQ(foundationRanks(), QStringLiteral("   "));
    table->addAnyCardsPossibleToFinalSlots(true);
    EXPECT_EQ(table->moves, 0) << "the finish command sends nothing before the choice";
    EXPECT_EQ(driver->piles(), dealt);

    // A press on a top card picks it up for a click only: it does not follow the pointer.
    Card *seven = faceUpCard(QStringLiteral("7S"));
    const QPointF place = seven->pos();
    driver->press(seven);
    engine->onPointerMove(PointerEvent{nullptr, seven->mapToScene(QPointF(35, 200)), false});
    driver->advance(50);
    EXPECT_EQ(seven->pos(), place) << "nothing is dragged before the choice";
    driver->release(seven);
    const QString chosen = driver->piles();
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("7S"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    EXPECT_EQ(table->moves, 1);

    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(foundationRanks(), QStringLiteral("   "));
    EXPECT_EQ(prompt(), QStringLiteral("shown"));
    EXPECT_EQ(driver->columns()->moveStackOption, LineOfCardPlaceholders::CANNOT_MOVE_CARDS) << "click-only again";

    table->redo();
    EXPECT_EQ(driver->piles(), chosen);
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    EXPECT_EQ(table->moves, 2) << "undoing the first step counts nothing, the redo one";

    // From now on the table plays as Fortress does, from the base rank; a
    // foundation's top card may go back, and its emptied foundation takes the base rank again.
    play({{"8S", "foundation3", MOVES},
          {"AH", "foundation0", REFUSED},
          {"8S", "columns.3", MOVES},
          {"7S", "columns.3", MOVES},
          {"AH", "foundation3", REFUSED},
          {"7S", "foundation3", MOVES}});
}

TEST_F(CastleGamesTest, ChessboardWithAKingChosenWrapsFromKingToAce)
{
    // Column tops: 1 the ace of clubs, 2 the king of clubs, 3 the king of hearts, 4 its ace,
    // 5 its 2, 7 the king of spades, 8 the ace of spades.
    deal(QStringLiteral("chessboard"), DeckOrder::dealing({{41, "AC"}, {42, "KC"}, {43, "KH"}, {44, "AH"}, {45, "2H"},
                                                           {47, "KS"}, {48, "AS"}}));
    driver->click(faceUpCard(QStringLiteral("KH")));
    EXPECT_EQ(foundationRanks(), QStringLiteral("K K K K"));
    play({{"2H", "foundation0", REFUSED},
          {"AH", "foundation0", MOVES},
          {"2H", "foundation0", MOVES},
          {"AS", "columns.7", MOVES},
          {"KC", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("KH AH 2H"));
}

} // namespace
