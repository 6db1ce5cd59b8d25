/*
 * Checks the rules of Sultan, a two-pack solitaire game, by dealing a table, playing on it through
 * the driver and comparing piles as text. That text runs from a pile's bottom card to its top one,
 * so "KH AH" is an ace lying on a king. Tests that need certain cards within reach add them to
 * KINGS, because whatever is named from index 9 on lands on the reserve or the stock. The tests
 * about full foundations fill them directly with place first and only then try the one play they
 * are about.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

using SultanTest = RulesFixture;

// Named for the first nine deal indices, the centre king, the ace of hearts
// and the seven other kings are dealt as they lie; the reserve's left column
// then takes indices 9 to 12, its right column 13 to 16, and index 17 is the
// stock's top card.
const std::map<int, QString> KINGS = {{0, "KH"}, {1, "AH"}, {2, "KD"}, {3, "KC"}, {4, "KS"},
                                      {5, "KH"}, {6, "KD"}, {7, "KC"}, {8, "KS"}};

// No deck order is passed, so the nine fixed cards have to be found in whatever order the default
// deck holds them. The score of 8 is one point for each foundation's first card; the king in
// columns.0 adds nothing.
TEST_F(SultanTest, TheKingsAndTheAceOfHeartsAreDealtWhereverTheyLieInTheDeck)
{
    CardEngine *table = deal(QStringLiteral("sultan"));
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("KH"));
    QStringList foundations;
    for (int index = 0; index < 8; ++index)
        foundations << pileText(QStringLiteral("foundation%1").arg(index));
    EXPECT_EQ(foundations.join(QLatin1Char(' ')), QStringLiteral("AH KD KC KS KH KD KC KS"));
    EXPECT_EQ(table->score, 8);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
}

TEST_F(SultanTest, AClickPlaysACardToTheFirstFoundationThatTakesIt)
{
    CardEngine *table = deal(QStringLiteral("sultan"),
                             DeckOrder::dealing(DeckOrder::with(KINGS, {{9, "5S"}, {10, "AH"}, {11, "2H"}}), 2));
    const QString dealt = driver->piles();
    // The spade foundations start with kings, and a king is followed by an ace, so the 5 of spades
    // stays both when clicked and when moved to foundation 3 outright. A refused play leaves the
    // move counter alone.
    driver->click(faceUpCard(QStringLiteral("5S")));
    EXPECT_EQ(driver->piles(), dealt) << "it fits no foundation";
    EXPECT_EQ(table->moves, 0);
    play({{"5S", "foundation3", REFUSED}});
    // The second ace of hearts goes onto the king of hearts; the 2 then fits
    // both heart foundations and goes to the first.
    driver->click(driver->card(driver->temporaryLine(0), 1));
    // Ranks run on from king to ace here. The ace was picked by its reserve pile and not by name,
    // because foundation 0 shows an ace of hearts too.
    EXPECT_EQ(pileText(QStringLiteral("foundation4")), QStringLiteral("KH AH"));
    driver->click(faceUpCard(QStringLiteral("2H")));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH 2H"));
    EXPECT_EQ(table->moves, 2);
}

TEST_F(SultanTest, AnEmptiedReservePileTakesTheWastesTopCardElseTheStocksAndOneUndoTakesBothBack)
{
    CardEngine *table = deal(QStringLiteral("sultan"),
                             DeckOrder::dealing(DeckOrder::with(KINGS, {{9, "2H"}, {10, "AD"}, {17, "9C"}}), 2));
    const QString dealt = driver->piles();
    driver->click(faceUpCard(QStringLiteral("2H")));
    // The waste is still empty at this point, so the gap left by the 2 is filled by index 17, the
    // stock's top card.
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("9C")) << "from the stock, face up";
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    // The undo has put the 9 back on the stock, so this click gives the waste a card, and the next
    // gap must be filled from there instead.
    driver->clickStock();
    const QString fromWaste = pileText(QStringLiteral("waste"));
    driver->click(faceUpCard(QStringLiteral("AD")));
    EXPECT_EQ(pileText(QStringLiteral("slots0.1")), fromWaste);
    EXPECT_EQ(pileText(QStringLiteral("waste")), QString());
}

TEST_F(SultanTest, TheAceOfHeartsFoundationEndsWithItsQueen)
{
    deal(QStringLiteral("sultan"), DeckOrder::dealing(KINGS, 2));
    for (const char *card : {"2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH", "JH", "QH"})
        place(cardNamed(QString::fromLatin1(card)), driver->foundation(0));
    // The centre's king, the only other king of hearts, tried on the full foundation.
    Card *king = driver->card(driver->columns());
    // The king is tried from a reserve pile, since clicks play cards from there in the other
    // tests; if it stays, the full foundation refused it.
    place(king, driver->temporaryLine(0), 0);
    driver->click(king);
    EXPECT_EQ(king->placeholders, driver->temporaryLine(0));
}

TEST_F(SultanTest, TheStockIsTurnedBackTwiceEachAStepOfItsOwn)
{
    CardEngine *table = deal(QStringLiteral("sultan"));
    // The deal uses 9 fixed cards and 8 reserve cards, which leaves 104 - 17 = 87 for the stock.
    // One more click on the empty stock then turns the waste back.
    clickStock(87);
    EXPECT_TRUE(driver->stock()->getPlaceholder(0).isEmpty());
    driver->clickStock();
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 87);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    table->undo();
    EXPECT_EQ(driver->waste()->getPlaceholder(0).length(), 87);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
}

TEST_F(SultanTest, WonWhenTheAceOfHeartsFoundationHoldsTwelveAndTheOthersThirteen)
{
    deal(QStringLiteral("sultan"), DeckOrder::dealing(DeckOrder::with(KINGS, {{9, "QS"}}), 2));
    Card *last = faceUpCard(QStringLiteral("QS"));
    for (int index = 0; index < 8; ++index) {
        Line *foundation = driver->foundation(index);
        const QString suit = foundation->restrictedSuits.first();
        // The modulo wraps the rank: an ace (1) is followed by 2, and a king (13) gives 13 % 13 +
        // 1 = 1, an ace.
        const int first = driver->card(foundation)->number % 13 + 1;
        for (int rank = first; foundation->getPlaceholder(0).length() < foundation->maxNumberOfCards; rank = rank % 13 + 1) {
            Card *card = nullptr;
            for (Card *each : driver->allCards()) {
                // Each card exists twice, so copies already on a foundation are passed over, as
                // are the king in the centre, which never leaves it, and the queen kept for the
                // final play.
                if (each->number == rank && each->suit == suit && each != last
                    && each->lineOfPlaceholders != foundation->groupOfPlaceholders && each->placeholders != driver->columns())
                    card = each;
            }
            if (!card)
                break; // the queen of spades, still to play
            place(card, foundation);
        }
    }
    // With the queen played, the foundations hold 12 + 7 * 13 = 103 cards, which is both packs
    // without the centre king.
    expectWinningPlay(last, nullptr, 103);
}

} // namespace
