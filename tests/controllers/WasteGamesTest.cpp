/*
 * Checks solitaire games in which free cards are played onto the waste when they are one rank
 * above or below its top card: two forms of Tri Peaks, three of Golf, and Black Hole. The variants
 * differ in whether ace and king are neighbours, whether a king ends the sequence and whether
 * covered cards lie face down. Tables of cases cover single plays, undo and redo, and lost
 * positions, each row naming a game code, its cards and what is expected. Two further tests follow
 * Black Hole's fixed first card and the automatic end of a game whose layout has been cleared.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

namespace {

using WasteGamesTest = RulesFixture;

// Tri Peaks deals its rows at indices 0 to 2 (row 0 piles 0, 3, 6), 3 to 8
// (row 1 piles 0, 1, 3, 4, 6, 7), 9 to 17 (row 2) and 18 to 27 (row 3), index
// 28 onto the waste, and keeps index 29 on top of the stock. Golf's column c
// has index 28 + c on top, the waste index 35, the stock index 36 on top.
// Black Hole's fan f (line by line) takes indices 3f + 1 to 3f + 3.
const std::vector<ClickCase> CLICK_CASES = {
    {"tri peaks: a free card one rank above the waste plays", "triPeaksAllCardsFaceUp", {{28, "5H"}, {18, "6S"}},
     "6S", {{"waste", "5H 6S"}, {"slots3.0", ""}}, 1},
    {"tri peaks: one rank below plays", "triPeaksAllCardsFaceUp", {{28, "5H"}, {27, "4S"}}, "4S",
     {{"waste", "5H 4S"}}, 1},
    {"tri peaks: two ranks apart stays, and nothing is pending", "triPeaksAllCardsFaceUp", {{28, "5H"}, {18, "7S"}},
     "7S", {{"waste", "5H"}, {"slots3.0", "7S"}}, 0},
    {"tri peaks: an ace plays on a king and a king on an ace", "triPeaksAllCardsFaceUp",
     {{28, "KH"}, {18, "AS"}, {19, "KD"}}, "AS KD", {{"waste", "KH AS KD"}}, 2},
    {"tri peaks: a covered card does not play", "triPeaksAllCardsFaceUp", {{28, "5H"}, {9, "6S"}}, "6S",
     {{"waste", "5H"}, {"slots2.0", "6S"}}, 0},
    {"tri peaks: a card plays once both cards over it are gone", "triPeaksAllCardsFaceUp",
     {{28, "5H"}, {18, "6S"}, {19, "7S"}, {9, "8S"}}, "6S 7S 8S", {{"waste", "5H 6S 7S 8S"}}, 3},
    {"tri peaks: the stock turns one card onto the waste", "triPeaksAllCardsFaceUp", {{28, "2D"}, {29, "9C"}},
     "stock", {{"waste", "2D 9C"}}, 1},
    {"tri peaks, first row face up: a card stays down while one card over it is left",
     "triPeaksOnlyFirstRowFaceUp", {{28, "5H"}, {18, "6S"}, {19, "7S"}, {9, "8S"}}, "6S",
     {{"slots2.0", "#8S"}}, 1},
    {"tri peaks, first row face up: a card turns up when both cards over it are gone",
     "triPeaksOnlyFirstRowFaceUp", {{28, "5H"}, {18, "6S"}, {19, "7S"}, {9, "8S"}}, "6S 7S",
     {{"slots2.0", "8S"}, {"slots2.1", "#AS"}}, 2},
    {"golf: a column's top card one rank above plays", "golfNoAceKingWrap", {{35, "5H"}, {28, "6S"}}, "6S",
     {{"waste", "5H 6S"}}, 1},
    {"golf: a card under a column's top does not play", "golfAceKingWrap", {{35, "5H"}, {21, "6S"}}, "6S",
     {{"waste", "5H"}}, 0},
    {"golf, ace king wrap: an ace plays on a king and a king on an ace", "golfAceKingWrap",
     {{35, "KH"}, {28, "AS"}, {29, "KD"}}, "AS KD", {{"waste", "KH AS KD"}}, 2},
    {"golf, no wrap: no ace on a king", "golfNoAceKingWrap", {{35, "KH"}, {28, "AS"}}, "AS", {{"waste", "KH"}}, 0},
    {"golf, no wrap: no king on an ace", "golfNoAceKingWrap", {{35, "AH"}, {28, "KS"}}, "KS", {{"waste", "AH"}}, 0},
    {"golf, no wrap: a queen on a king", "golfNoAceKingWrap", {{35, "KH"}, {28, "QS"}}, "QS",
     {{"waste", "KH QS"}}, 1},
    {"golf, king ends sequence: nothing on a king", "golfKingEndsSequence", {{35, "KH"}, {28, "QS"}}, "QS",
     {{"waste", "KH"}}, 0},
    {"golf, king ends sequence: a king on a queen", "golfKingEndsSequence", {{35, "QH"}, {28, "KS"}}, "KS",
     {{"waste", "QH KS"}}, 1},
    {"golf, king ends sequence: no ace on a king", "golfKingEndsSequence", {{35, "KH"}, {28, "AS"}}, "AS",
     {{"waste", "KH"}}, 0},
    {"black hole: a two plays on the ace of spades", "blackHole", {{0, "AS"}, {3, "2H"}}, "2H",
     {{"waste", "AS 2H"}}, 1},
    {"black hole: a king plays on the ace and an ace on the king", "blackHole", {{0, "AS"}, {3, "KH"}, {6, "AH"}},
     "KH AH", {{"waste", "AS KH AH"}}, 2},
    {"black hole: a queen does not play on an ace", "blackHole", {{0, "AS"}, {3, "QH"}}, "QH", {{"waste", "AS"}},
     0},
};

// The final number counts moves, so a click on a card that does not fit adds nothing. In "6S 7S
// 8S" the 6 and the 7, indices 18 and 19, lie over index 9; each goes onto the 5 of hearts in
// turn, which frees the 8. With only the first row face up, the 8 stays "#8S" after the 6 and
// turns up after the 7. The Golf rows put the same cards to each variant: a queen may follow a
// king without the wrap, but not where a king ends the sequence.
TEST_F(WasteGamesTest, CardsPlayOntoTheWasteOneRankAway)
{
    playClickCases(CLICK_CASES);
}

// In the second row the 6 is played beforehand, so the 7 is the move under test. Playing it also
// turns up the 8 beneath, and undo and redo must carry that along with the card.
TEST_F(WasteGamesTest, EveryMoveIsUndoneAndRedoneWhole)
{
    checkRoundTrips({
        {"tri peaks: a play", "triPeaksAllCardsFaceUp", {{28, "5H"}, {18, "6S"}}, "", "6S"},
        {"tri peaks: a play that uncovers a card", "triPeaksOnlyFirstRowFaceUp",
         {{28, "5H"}, {18, "6S"}, {19, "7S"}, {9, "8S"}}, "6S", "7S"},
        {"tri peaks: a stock turn", "triPeaksOnlyFirstRowFaceUp", {}, "", "stock"},
        {"golf: a play", "golfAceKingWrap", {{35, "5H"}, {28, "6S"}}, "", "6S"},
        {"black hole: a play", "blackHole", {{0, "AS"}, {3, "2H"}}, "", "2H"},
    });
}

TEST_F(WasteGamesTest, BlackHoleAlwaysStartsWithTheAceOfSpades)
{
    // The ace is put last, in the middle and right after the first index, so it has to be fetched
    // from a different place each time.
    for (const int index : {51, 30, 1}) {
        SCOPED_TRACE(index);
        CardEngine *table = deal(QStringLiteral("blackHole"), DeckOrder::dealing({{index, "AS"}}));
        EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("AS"));
        for (Line *fans : driver->lines()) {
            // Lines with a negative number here are left out, so that only the fans are measured.
            if (fans->currentGroupPlaceholderNumber < 0)
                continue;
            for (int fan = 0; fan < fans->numberOfPlaceholders; ++fan)
                EXPECT_EQ(fans->getPlaceholder(fan).length(), 3);
        }
        const QString dealt = driver->piles();
        // The order is copied before the next deal, so that the second table is dealt from the
        // first one's cards.
        const std::optional<QList<CardRecord>> order = table->allCardsRandom;
        deal(QStringLiteral("blackHole"), order);
        EXPECT_EQ(driver->piles(), dealt) << "a restart deals the same table";
    }
}

TEST_F(WasteGamesTest, OnceTheLayoutIsClearedTheStockGoesToTheWasteCardByCard)
{
    // A game and the pile that gets the last card of its layout.
    struct Finish
    {
        const char *code;
        const char *lastPile;
    };
    for (const Finish &row : {Finish{"triPeaksOnlyFirstRowFaceUp", "slots3.4"}, Finish{"golfAceKingWrap", "columns.6"}}) {
        // The ending must come out the same whether the cards are animated or not.
        for (const bool animations : {false, true}) {
            SCOPED_TRACE(std::string(row.code) + (animations ? " with animations" : ""));
            CardEngine *table = deal(QString::fromLatin1(row.code));
            // The last card listed is the top one, so the jack leaves the stock first and the 2
            // last. The 6 of spades fits the 5 of hearts, and playing it clears the layout.
            lay({{"stock", "#2C #3C #4C #5C #6C #7C #8C #9C #TC #JC"},
                 {QString::fromLatin1(row.lastPile), "6S"},
                 {"waste", "5H"}});
            table->showAnimations = animations;
            // The spies are set up before the click, since the win is signalled in the course of
            // that play.
            QSignalSpy won(table, &CardEngine::gameWon);
            QSignalSpy lost(table, &CardEngine::gameLost);
            clicks(QStringLiteral("6S"));
            EXPECT_EQ(won.count(), 1);
            EXPECT_EQ(lost.count(), 0);
            // One play and ten stock cards make 11 moves, yet the win is announced only once and
            // no loss is reported on the way.
            EXPECT_EQ(table->moves, 11) << "the play and one move per stock card";
            EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
            // The stock's order appears reversed on the waste, and ranks do not matter for these
            // cards: the jack lies on a 6. Only the end of the pile is compared, and the score of
            // 52 covers the whole pack.
            EXPECT_TRUE(pileText(QStringLiteral("waste")).endsWith(QLatin1String("5H 6S JC TC 9C 8C 7C 6C 5C 4C 3C 2C")));
            EXPECT_EQ(table->score, 52);
        }
    }
}

// The flag says whether the position is lost. In Tri Peaks, row 2 pile 4 lies under row 3 piles 4
// and 5, so its 6 plays on the 5 while only pile 0 is filled, and is blocked by a 9 on pile 5. In
// Golf the same ace against a king is lost without the wrap and not with it. The last row shows
// that being two ranks away, a king against a jack, is not enough.
TEST_F(WasteGamesTest, LostWhenNoCardPlaysAndTheStockIsSpent)
{
    checkLossCases({
        {"tri peaks: cards on the stock", "triPeaksAllCardsFaceUp", {{"stock", "#2C"}, {"waste", "5H"}}, false},
        {"tri peaks: a free card in row 2 plays", "triPeaksAllCardsFaceUp", {{"slots2.4", "6S"}, {"waste", "5H"}},
         false},
        {"tri peaks: the last free card of row 2 plays", "triPeaksAllCardsFaceUp",
         {{"slots2.8", "4S"}, {"slots3.0", "9D"}, {"waste", "5H"}}, false},
        {"tri peaks: the free cards do not play", "triPeaksAllCardsFaceUp",
         {{"slots2.4", "7S"}, {"slots3.0", "9D"}, {"waste", "5H"}}, true},
        {"tri peaks: a covered card does not count", "triPeaksAllCardsFaceUp",
         {{"slots2.4", "6S"}, {"slots3.5", "9D"}, {"waste", "5H"}}, true},
        {"tri peaks: an ace on a king", "triPeaksAllCardsFaceUp", {{"slots0.3", "AS"}, {"waste", "KH"}}, false},
        {"golf: cards on the stock", "golfKingEndsSequence", {{"stock", "#2C"}, {"waste", "KH"}}, false},
        {"golf, king ends sequence: a king on the waste", "golfKingEndsSequence",
         {{"columns.0", "QS"}, {"waste", "KH"}}, true},
        {"golf, king ends sequence: a queen on the waste", "golfKingEndsSequence",
         {{"columns.0", "KS"}, {"waste", "QH"}}, false},
        {"golf, wrap: an ace on a king", "golfAceKingWrap", {{"columns.6", "AS"}, {"waste", "KH"}}, false},
        {"golf, no wrap: an ace on a king", "golfNoAceKingWrap", {{"columns.6", "AS"}, {"waste", "KH"}}, true},
        {"black hole: a king on the ace", "blackHole", {{"slots7.1", "KS"}, {"waste", "AH"}}, false},
        {"black hole: nothing one rank away", "blackHole", {{"slots7.1", "KS KD"}, {"waste", "JH"}}, true},
    });
}

} // namespace
