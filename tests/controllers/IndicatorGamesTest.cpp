/*
 * Checks two card games, Betsy Ross and Following, whose foundations name the rank or suit they
 * take next. A test deals a game, in places from a rigged deck, sets cards out with place, tries
 * moves with play and compares piles and info texts as strings. The steps of a test share one
 * table, so later moves count on earlier ones.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"

#include <QSignalSpy>

namespace {

class IndicatorGamesTest : public BuilderRulesFixture
{
};

TEST_F(IndicatorGamesTest, BetsyRossDealsTheStepsAndTheBasesAndNamesEachFoundationsNextRank)
{
    // The rigging finds the eight cards wherever they lie in the deck.
    CardEngine *table = deal(QStringLiteral("betsyRoss"),
                             DeckOrder::dealing({{5, "AC"}, {12, "2D"}, {20, "3S"}, {30, "4H"}, {31, "2C"},
                                                 {40, "4S"}, {44, "6D"}, {51, "8C"}}));
    QStringList indicators, bases;
    for (int pile = 0; pile < 4; ++pile) {
        indicators << pileText(QStringLiteral("slots0.%1").arg(pile)).left(1);
        bases << pileText(QStringLiteral("foundation%1").arg(pile)).left(1);
    }
    EXPECT_EQ(indicators.join(' '), QStringLiteral("A 2 3 4"));
    EXPECT_EQ(bases.join(' '), QStringLiteral("2 4 6 8"));
    EXPECT_EQ(counts(QStringLiteral("waste")), QStringLiteral("1"));
    // 52 cards less four indicators, four bases and the one waste card leave 43.
    EXPECT_EQ(counts(QStringLiteral("stock")), QStringLiteral("43"));
    EXPECT_EQ(table->score, 4);
    EXPECT_EQ(table->allCardsRandom, DeckOrder::dealing({{5, "AC"}, {12, "2D"}, {20, "3S"}, {30, "4H"}, {31, "2C"},
                                                         {40, "4S"}, {44, "6D"}, {51, "8C"}}))
        << "the rigging leaves the deck order alone";
    // A foundation steps by the rank of its indicator: 2 + 1 = 3, 4 + 2 = 6, 6 + 3 = 9 and 8 + 4 =
    // 12, the queen.
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QStringLiteral("Next - 3"));
    EXPECT_EQ(infoText(QStringLiteral("foundation1")), QStringLiteral("Next - 6"));
    EXPECT_EQ(infoText(QStringLiteral("foundation2")), QStringLiteral("Next - 9"));
    EXPECT_EQ(infoText(QStringLiteral("foundation3")), QStringLiteral("Next - Q"));
    EXPECT_EQ(infoText(QStringLiteral("slots0.0")), QString()) << "indicator piles name nothing";
}

TEST_F(IndicatorGamesTest, BetsyRossFoundationsStepRoundFromKingToAceRegardlessOfSuit)
{
    deal(QStringLiteral("betsyRoss"));
    // By threes from the 6: 6, 9, Q, then 2. By fours from the 8: 8, Q, 3, 7, J, then 2.
    place(QStringLiteral("9H QD"), QStringLiteral("foundation2"));
    place(QStringLiteral("QC 3H 7D JS"), QStringLiteral("foundation3"));
    // A sum above 13 drops by 13: 12 + 3 and 11 + 4 are both 15, which gives 2.
    EXPECT_EQ(infoText(QStringLiteral("foundation2")), QStringLiteral("Next - 2"));
    EXPECT_EQ(infoText(QStringLiteral("foundation3")), QStringLiteral("Next - 2"));
    // Foundation 2 wants a 2 and foundation 1, still on its 4, wants a 6, so the 3 fits neither.
    place(QStringLiteral("3C"), QStringLiteral("waste"));
    play({{"3C", "foundation2", REFUSED}, {"3C", "foundation1", REFUSED}});
    place(QStringLiteral("2D"), QStringLiteral("waste"));
    play({{"2D", "foundation2", MOVES}});
    EXPECT_EQ(infoText(QStringLiteral("foundation2")), QStringLiteral("Next - 5"));
    place(QStringLiteral("2H"), QStringLiteral("waste"));
    play({{"2H", "foundation3", MOVES}});
    EXPECT_EQ(infoText(QStringLiteral("foundation3")), QStringLiteral("Next - 6"));
    // By ones from the 2: a 10 makes the text end in 10.
    place(QStringLiteral("3D 4D 5D 6H 7H 8H 9D"), QStringLiteral("foundation0"));
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QStringLiteral("Next - 10"));
}

TEST_F(IndicatorGamesTest, BetsyRossIndicatorsNeitherTakeNorGiveCardsAndFoundationsOnlyTake)
{
    deal(QStringLiteral("betsyRoss"));
    Card *indicator = driver->card(driver->temporaryLine(0), 1);
    const QString dealt = driver->piles();
    EXPECT_FALSE(driver->drag(indicator, driver->foundation(0), 0));
    place(QStringLiteral("3H"), QStringLiteral("waste"));
    play({{"3H", "slots0.2", REFUSED}});
    Card *base = driver->card(driver->foundation(0), 0);
    EXPECT_FALSE(driver->drag(base, driver->foundation(1), 0)) << "no card leaves a foundation";
    // The 3 that the indicator pile refused goes onto the 2 here, so the pile barred the move and
    // not the card.
    play({{"3H", "foundation0", MOVES}});
}

TEST_F(IndicatorGamesTest, BetsyRossIsWonWhenEveryFoundationHoldsTwelveCards)
{
    // From the unshuffled deck the indicators are AS 2C 3S 4C, the bases 2S 4S 6S 8S and the waste card KS.
    CardEngine *table = deal(QStringLiteral("betsyRoss"));
    QSignalSpy won(table, &CardEngine::gameWon);
    // Eleven cards on the base make twelve. The run stops at the king, as one more step would give
    // the ace, the rank of this foundation's indicator.
    place(QStringLiteral("3H 4H 5H 6H 7H 8H 9H TH JH QH KH"), QStringLiteral("foundation0"));
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QString()) << "a complete foundation names nothing";
    place(QStringLiteral("QS"), QStringLiteral("waste"));
    play({{"QS", "foundation0", REFUSED}});
    // By twos the ranks run 4 6 8 T Q A 3 5 7 9 J K; the threes and fours below end on a king too.
    // The suits are mixed so that no card of the single pack is needed twice.
    place(QStringLiteral("6C 8C TC QC AC 3C 5C 7C 9C JC KC"), QStringLiteral("foundation1"));
    place(QStringLiteral("9D QD 2D 5D 8D JD AD 4D 7D TD KD"), QStringLiteral("foundation2"));
    // Ten cards bring foundation 3 to eleven, and 9 + 4 = 13 asks for a king. Taking the QS off
    // the waste leaves the dealt KS on top for the winning move.
    place(QStringLiteral("QS 3D 7S JS 2H 6D TS AH 5S 9S"), QStringLiteral("foundation3"));
    EXPECT_FALSE(table->won());
    play({{"KS", "foundation3", MOVES}});
    EXPECT_TRUE(table->won());
    EXPECT_EQ(won.count(), 1);
}

TEST_F(IndicatorGamesTest, FollowingBuildsInTheRotationOfSuits)
{
    // Down a column the suits run clubs, diamonds, spades, hearts, as in 8C 7D 6S 5H. In the
    // second case the last move needs column 1 empty, which the first move of the 6S saw to.
    playCases({
        {"a 6 of spades goes onto the 7 of diamonds and onto no other 7", "following",
         {{0, "7H"}, {1, "7C"}, {2, "7S"}, {3, "7D"}, {4, "6S"}},
         {{"6S", "columns.0", REFUSED}, {"6S", "columns.1", REFUSED}, {"6S", "columns.2", REFUSED},
          {"6S", "columns.3", MOVES}}},
        {"a run that follows the rotation moves as one, into an empty column too", "following",
         {{0, "7D"}, {1, "6S"}, {2, "5H"}, {3, "8C"}},
         {{"6S", "columns.0", MOVES}, {"5H", "columns.0", MOVES}, {"7D", "columns.3", MOVES},
          {"6S", "columns.1", MOVES}}},
    });
}

TEST_F(IndicatorGamesTest, FollowingsFoundationsNameTheSuitThatFollows)
{
    CardEngine *table = deal(QStringLiteral("following"), DeckOrder::dealing({{0, "AH"}, {1, "2D"}, {2, "2C"}}));
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QString()) << "an empty foundation names nothing";
    // One empty foundation turns the ace of hearts away and another takes it, so the empty
    // foundations are not alike.
    play({{"AH", "foundation1", REFUSED}, {"AH", "foundation0", MOVES}});
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QStringLiteral("Next - C"));
    play({{"2D", "foundation0", REFUSED}, {"2C", "foundation0", MOVES}});
    EXPECT_EQ(infoText(QStringLiteral("foundation0")), QStringLiteral("Next - D"));
    EXPECT_TRUE(infoShown(QStringLiteral("foundation0")));
    table->setShowPlaceholderNumbers(false);
    EXPECT_FALSE(infoShown(QStringLiteral("foundation0"))) << "with pile numbers off no indicator shows";
}

// The foundations are built up in the rotation, so the cards under a foundation's
// top card run the wrong way for the columns: only the top card comes back.
TEST_F(IndicatorGamesTest, FollowingsFoundationsGiveBackTheirTopCardAlone)
{
    CardEngine *table = deal(QStringLiteral("following"), DeckOrder::dealing({{0, "4C"}, {5, "9S"}}));
    place(QStringLiteral("AH 2C 3D"), QStringLiteral("foundation0"));
    place(QStringLiteral("9S"), QStringLiteral("waste"));
    ASSERT_EQ(pileText(QStringLiteral("columns.5")), QString());
    const QString laid = driver->piles();

    // The 3D covers the 2C, so this click must select nothing; otherwise the click on the empty
    // column would move a card and the piles would differ from laid.
    driver->click(faceUpCard(QStringLiteral("2C")));
    driver->clickSlot(driver->columns(), 5);
    driver->settle();
    EXPECT_EQ(driver->piles(), laid) << "a click on the card under the top and one on an empty column";
    EXPECT_FALSE(driver->selectionPending());
    // Dragging the 3D away uncovers the 2C, so the two clicks that did nothing before now move it.
    play({{"2C", "columns.5", REFUSED}, {"3D", "columns.0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("4C 3D"));

    driver->click(faceUpCard(QStringLiteral("2C")));
    driver->clickSlot(driver->columns(), 5);
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("columns.5")), QStringLiteral("2C")) << "the top card alone, by two clicks";
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
    // The drag of the 3D and the two clicks on the 2C count as one move each; the refused tries
    // and the cards set out with place add none.
    EXPECT_EQ(table->moves, 2);
}

} // namespace
