/*
 * Checks three patience games, fourSeasons, czarina and corners, by dealing a deck whose chosen
 * positions are fixed and then reading the piles as text. Most tests deal, try moves that each
 * carry an expected outcome, and compare piles or counts afterwards. Moves act on the current
 * table, so a later step relies on the cards that earlier ones shifted. Foundations 0 to 3 take
 * hearts, diamonds, clubs and spades in that order, which is why a club base is looked for in
 * foundation2.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

namespace {

class CrossGamesTest : public BuilderRulesFixture
{
};

// Index 0 starts its foundation; 1 to 5 go to the cross: top, right, bottom, left, centre.
TEST_F(CrossGamesTest, TheFirstCardDealtSetsTheBaseRankOfEveryFoundation)
{
    for (const char *code : {"fourSeasons", "czarina"}) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code), DeckOrder::dealing({{0, "9C"}, {1, "4H"}}));
        EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("9C"));
        EXPECT_EQ(foundationRanks(), QStringLiteral("9 9 9 9"));
        EXPECT_EQ(pileText(QStringLiteral("slots0")), QStringLiteral("4H"));
        // One foundation card and five cross cards leave 52 - 6 = 46.
        EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("46"));
        EXPECT_EQ(stockInfoText(), QString()) << "no redeal";
    }
}

TEST_F(CrossGamesTest, CornersStartsEachFoundationFromTheFirstCardOfItsSuit)
{
    // The first card met of each suit is dealt first, the spade on top.
    deal(QStringLiteral("corners"), DeckOrder::dealing({{0, "9H"}, {1, "5D"}, {2, "9D"}, {3, "QC"}, {4, "2S"}, {5, "7H"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("9H"));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("5D"));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("QC"));
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("2S"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("9 5 Q 2"));
    // 9D is dealt third but hearts and diamonds already have their starters, so it becomes the
    // first cross card. The stock then holds 52 - 4 - 5 = 43.
    EXPECT_EQ(pileText(QStringLiteral("slots0")), QStringLiteral("9D")) << "the other cards follow in order";
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("43"));
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
}

TEST_F(CrossGamesTest, FoundationsRunFromTheBaseRoundFromKingToAce)
{
    CardEngine *table = deal(QStringLiteral("fourSeasons"), DeckOrder::dealing({{0, "9C"}, {1, "9H"}, {2, "8H"}, {3, "TC"}}));
    // 8H has the right suit but not the base rank 9, and 9H has the rank but the wrong suit for
    // foundation1.
    play({{"8H", "foundation0", REFUSED}, {"9H", "foundation1", REFUSED}, {"9H", "foundation0", MOVES},
          {"TC", "foundation2", MOVES}});
    place(QStringLiteral("JC QC KC AC 2C 3C 4C 5C 6C"), QStringLiteral("foundation2"));
    place(QStringLiteral("8C"), QStringLiteral("slots4"));
    place(QStringLiteral("7C"), QStringLiteral("slots3"));
    // With 6C on top, 8C has to wait for 7C. The thirteen are 9C and TC, the nine placed cards,
    // then 7C and 8C; the game is not won, as the other suits are unfinished.
    play({{"8C", "foundation2", REFUSED}, {"7C", "foundation2", MOVES}, {"8C", "foundation2", MOVES}});
    EXPECT_EQ(counts(QStringLiteral("foundation2")), QStringLiteral("13"));
    EXPECT_FALSE(table->won());
}

TEST_F(CrossGamesTest, TheCrossBuildsDownInAnySuitWithAKingOnAnAceButCornersBuildsNothing)
{
    // Moves within a case build on each other: once KS covers AH on slots0, 6D meets a king there.
    // 4H is refused on 6D because it is two ranks lower. In corners, 2C onto 3D would be a valid
    // step down in the other games, so its refusal shows that the cross takes no building.
    playCases({
        {"four seasons: a king goes onto an ace, a card onto the card one rank above it", "fourSeasons",
         {{0, "9C"}, {1, "AH"}, {2, "KS"}, {3, "6D"}, {4, "5S"}, {5, "4H"}},
         {{"KS", "slots0", MOVES}, {"4H", "slots3", MOVES}, {"6D", "slots0", REFUSED}, {"4H", "slots2", REFUSED}}},
        {"czarina: the same", "czarina", {{0, "9C"}, {1, "AH"}, {2, "KS"}}, {{"KS", "slots0", MOVES}}},
        {"corners: nothing goes onto a cross card", "corners",
         {{0, "9C"}, {1, "5D"}, {2, "9D"}, {3, "QS"}, {4, "AH"}, {5, "KH"}, {6, "2C"}, {7, "3D"}, {8, "4S"}},
         {{"KH", "slots0", REFUSED}, {"2C", "slots3", REFUSED}}},
    });
}

TEST_F(CrossGamesTest, AnEmptiedCrossPileStaysEmptyInFourSeasonsAndIsRefilledInCzarina)
{
    CardEngine *table = deal(QStringLiteral("fourSeasons"), DeckOrder::dealing({{0, "9C"}, {1, "TC"}, {2, "3H"}}));
    play({{"TC", "foundation2", MOVES}});
    EXPECT_EQ(counts(QStringLiteral("slots0")), QStringLiteral("0"));
    play({{"3H", "slots0", MOVES}});

    // The waste's top card first, else the stock's, face up; one undo takes back the move and the refill.
    table = deal(QStringLiteral("czarina"), DeckOrder::dealing({{0, "9C"}, {1, "TC"}, {2, "JC"}, {6, "QH"}, {7, "KD"}}));
    // Taken before any move, so that the undos at the end can be compared with the untouched deal.
    const QString dealt = driver->piles();
    play({{"TC", "foundation2", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0")), QStringLiteral("QH")) << "from the stock, the waste being empty";
    driver->clickStock();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("KD"));
    play({{"JC", "foundation2", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots1")), QStringLiteral("KD")) << "from the waste";
    EXPECT_EQ(counts(QStringLiteral("waste")), QStringLiteral("0"));
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("slots1")), QStringLiteral("JC"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("KD"));
    // The remaining two undos take back the stock click and the TC move with its refill from the
    // stock.
    table->undo();
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
}

TEST_F(CrossGamesTest, AFoundationEmptiedOfItsBaseTakesOnlyThatRankOfItsSuit)
{
    deal(QStringLiteral("fourSeasons"), DeckOrder::dealing({{0, "9C"}, {1, "5H"}, {2, "6S"}, {3, "9H"}, {4, "8C"}}));
    // 5H goes onto 6S first to empty slots0, the space that 9C needs when it leaves its
    // foundation.
    play({{"5H", "slots1", MOVES}, {"9C", "slots0", MOVES}});
    EXPECT_EQ(slotRank(QStringLiteral("foundation2")), QStringLiteral("9"));
    play({{"9H", "foundation2", REFUSED}, {"8C", "foundation2", REFUSED}, {"9C", "foundation2", MOVES}});
}

} // namespace
