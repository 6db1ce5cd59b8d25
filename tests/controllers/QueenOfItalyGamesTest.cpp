/*
 * Plays solitaire tables with eight foundations whose starting rank is set by a base card, either
 * dealt or chosen by the player. DeckOrder::dealing fixes the cards at the deal indices a test
 * cares about. The fixture then clicks or plays them through its driver, and pileText,
 * foundationRanks and prompt read the outcome back as text. Where a base card must be chosen, the
 * table stays locked until then, so those tests click a column card before playing on.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

#include <algorithm>
#include <utility>

namespace {

using QueenOfItalyGamesTest = RulesFixture;

// Blondes and Brunettes deals the reserve from index 0 (its top card is index
// 9), the columns from index 10 and the base card at index 19; index 20 is the
// stock's top card. Falling Star's reserve ends at index 10 and its eight
// columns take 11 to 18.
const std::vector<MoveCase> MOVE_CASES = {
    {"a column takes a single card of the other colour one rank lower, a king on an ace", "blondesAndBrunettes",
     {{10, "AH"}, {11, "KS"}, {12, "KH"}, {13, "QH"}, {14, "QS"}},
     {{"KH", "columns.0", REFUSED}, {"KS", "columns.0", MOVES}, {"QH", "columns.2", REFUSED},
      {"QS", "columns.2", MOVES}, {"KH", "waste", REFUSED}},
     2},
    {"a reserve card goes onto a foundation, never onto a column that would take it", "blondesAndBrunettes",
     {{9, "6C"}, {12, "7H"}, {19, "5D"}},
     {{"6C", "columns.2", REFUSED}, {"6C", "foundation1", MOVES}},
     2},
    {"falling star: a reserve card bounces off a column that would take it", "fallingStar", {{10, "6C"}, {11, "7H"}},
     {{"6C", "columns.0", REFUSED}},
     2},
    {"an empty foundation takes its own suit at the base rank, then the next rank up in the other colour",
     "blondesAndBrunettes", {{19, "5D"}, {10, "5H"}, {11, "6D"}, {12, "6S"}, {13, "5C"}},
     {{"5C", "foundation3", REFUSED}, {"5C", "foundation2", MOVES}, {"6D", "foundation1", REFUSED},
      {"6S", "foundation1", MOVES}, {"5H", "foundation0", MOVES}},
     2},
    {"an ace follows a king on a foundation", "blondesAndBrunettes", {{19, "KH"}, {10, "AH"}, {11, "AS"}},
     {{"AH", "foundation0", REFUSED}, {"AS", "foundation0", MOVES}},
     2},
};

TEST_F(QueenOfItalyGamesTest, BuildAndMoveRules)
{
    // The moves of one case share a table, so later ones build on earlier ones. In the fourth case
    // the base 5D lies on foundation1, which refuses the red 6D and takes the black 6S.
    playCases(MOVE_CASES);
}

TEST_F(QueenOfItalyGamesTest, TheDealtBaseCardSetsEveryFoundationsRank)
{
    CardEngine *table = deal(QStringLiteral("blondesAndBrunettes"), DeckOrder::dealing({{19, "9C"}}, 2));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("9C"));
    // All eight foundations report rank 9 although seven of them are still empty.
    EXPECT_EQ(foundationRanks(), QStringLiteral("9 9 9 9 9 9 9 9"));
    EXPECT_EQ(prompt(), QStringLiteral("absent"));
    // The base card already counts towards the score before the player has moved.
    EXPECT_EQ(table->score, 1);
}

TEST_F(QueenOfItalyGamesTest, NothingMovesUntilTheBaseCardIsChosen)
{
    // Queen of Italy: the reserve from index 0 to 10, columns 0 to 3 from index 11.
    CardEngine *table = deal(QStringLiteral("queenOfItaly"), DeckOrder::dealing({{10, "AH"}, {12, "7S"}}, 2));
    // Kept as text so that one comparison after all the attempts shows whether any card moved or
    // turned.
    const QString dealt = driver->piles();
    EXPECT_EQ(prompt(), QStringLiteral("shown"));
    // Eight empty ranks joined by single spaces leave seven spaces.
    EXPECT_EQ(foundationRanks(), QStringLiteral("       "));
    // Four routes are tried in turn: the stock, the reserve's top card, the slot of a column that
    // was not dealt, and the automatic move to the foundations.
    driver->clickStock();
    driver->click(faceUpCard(QStringLiteral("AH")));
    driver->clickSlot(driver->columns(), 5);
    table->addAnyCardsPossibleToFinalSlots(true);
    driver->settle();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(table->moves, 0);
    // A direct play of the reserve card is refused too, so the foundations stay closed to it as
    // well as to clicks.
    play({{"AH", "foundation0", REFUSED}});
}

TEST_F(QueenOfItalyGamesTest, TheChosenBaseCardFillsTheColumnsAndIsUndoneAndRedoneAsOneMove)
{
    CardEngine *table = deal(QStringLiteral("queenOfItaly"), DeckOrder::dealing({{12, "7S"}, {13, "8H"}}, 2));
    const QString dealt = driver->piles();
    // Index 12 is column 1, so this click chooses a dealt column card as the base.
    driver->click(faceUpCard(QStringLiteral("7S")));
    driver->settle();
    const QString chosen = driver->piles();
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QStringLiteral("7S"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7 7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    // The choice and the fills it sets off count as one move. The deal left 104 - 11 - 4 = 89
    // cards in the stock, and six fills bring that to 83.
    EXPECT_EQ(table->moves, 1);
    // The chosen card's column and the five never dealt take one face-up card each from the stock.
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 83);
    for (int column = 0; column < 9; ++column) {
        SCOPED_TRACE(column);
        // An assertion that stops the test, because the next line reads the column's card and
        // needs one to be there.
        ASSERT_EQ(driver->columns()->getPlaceholder(column).length(), 1);
        EXPECT_FALSE(driver->card(driver->columns(), column)->showingBack());
    }
    // The choice also unlocks the columns, for one card at a time.
    EXPECT_EQ(driver->columns()->moveStackOption, LineOfCardPlaceholders::CANNOT_MOVE_MORE_THAN_ONE_CARD);

    // Undo has to bring back the locks on columns, stock and reserve as well as the cards.
    // Otherwise the player could move cards while the prompt asks for a base card again.
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
    EXPECT_EQ(foundationRanks(), QStringLiteral("       "));
    EXPECT_EQ(prompt(), QStringLiteral("shown"));
    EXPECT_EQ(driver->columns()->moveStackOption, LineOfCardPlaceholders::CANNOT_MOVE_CARDS);
    EXPECT_EQ(driver->stock()->moveStackOption, LineOfCardPlaceholders::CANNOT_SELECT_CARDS);
    EXPECT_EQ(driver->temporaryLine(0)->moveStackOption, LineOfCardPlaceholders::CANNOT_SELECT_CARDS);

    table->redo();
    EXPECT_EQ(driver->piles(), chosen);
    EXPECT_EQ(foundationRanks(), QStringLiteral("7 7 7 7 7 7 7 7"));
    EXPECT_EQ(prompt(), QStringLiteral("hidden"));
    // The foundations build up in alternating colours from the 7; the stock deals now.
    play({{"8H", "foundation3", MOVES}});
    driver->clickStock();
    EXPECT_EQ(driver->waste()->getPlaceholder(0).length(), 1);
}

TEST_F(QueenOfItalyGamesTest, GeneralsPatienceBuildsItsFoundationsInSuit)
{
    // The reserve from index 0 to 12, columns 0 to 3 from index 13.
    deal(QStringLiteral("generalsPatience"), DeckOrder::dealing({{13, "KD"}, {14, "AH"}, {15, "AD"}}, 2));
    driver->click(faceUpCard(QStringLiteral("KD")));
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("KD"));
    EXPECT_EQ(foundationRanks(), QStringLiteral("K K K K K K K K"));
    // Both aces are red and follow the king in rank. Taking AD but refusing AH shows that the suit
    // decides, since alternating colours would refuse both.
    play({{"AH", "foundation1", REFUSED}, {"AD", "foundation1", MOVES}});
}

TEST_F(QueenOfItalyGamesTest, AnEmptiedColumnTakesTheWastesTopCardElseTheStocks)
{
    CardEngine *table = deal(QStringLiteral("blondesAndBrunettes"),
                             DeckOrder::dealing({{19, "5D"}, {10, "6C"}, {12, "7H"}}, 2));
    // Puts one card on the waste, enough for the first fill but not for the second.
    driver->clickStock();
    const QString fromWaste = pileText(QStringLiteral("waste"));
    // Both names are read before any move, since the fills take these cards away. The stock's card
    // is face down and written with a leading mark, which mid(1) drops to match the face-up text
    // expected later.
    const QString fromStock = CardNotation::write(driver->card(driver->stock())).mid(1);
    // 6C is the only card of column 0, so playing it onto 5D empties the column and uses up the
    // waste.
    play({{"6C", "foundation1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), fromWaste);
    EXPECT_EQ(pileText(QStringLiteral("waste")), QString());
    const QString before = driver->piles();
    // 7H leaves column 2 empty while the waste is empty too, so the stock has to supply the card.
    play({{"7H", "foundation1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), fromStock) << "turned face up";
    table->undo();
    EXPECT_EQ(driver->piles(), before) << "one undo takes back the move and the fill";
}

TEST_F(QueenOfItalyGamesTest, TheReserveFanFitsTheStage)
{
    // Thirteen reserve cards 20 apart reach 337 units down: on a stage 536 high they are squeezed into 300.
    CardEngine *table = deal(QStringLiteral("generalsPatience"));
    // The natural reach is twelve steps of 20, or 240, plus the height of the top card.
    table->setSize(1000, 536);
    const LineOfCardPlaceholders *reserve = driver->temporaryLine(0);
    EXPECT_EQ(reserve->placeholdersArea.height(), 536 - 193 - 43);
    const Card *top = driver->card(driver->temporaryLine(0));
    // Checks the card's real position and not just the area: its lower edge may reach 493, with
    // half a unit allowed for rounding.
    EXPECT_LE(top->y() + Card::HEIGHT, 536 - 43 + 0.5);
}

TEST_F(QueenOfItalyGamesTest, WonWhenEachFoundationHoldsThirteenCards)
{
    // A red 6, the last card of foundation 0 (from the base 7 of hearts in
    // alternating colours), is the only card left off the foundations.
    deal(QStringLiteral("blondesAndBrunettes"), DeckOrder::dealing({{19, "7H"}}, 2));
    // A pool of cards not yet placed; an entry becomes null once its card is used. All eight
    // sevens start a foundation, four red and four black, so each later rank needs four cards of
    // each colour and the pool never runs short.
    std::vector<Card *> cards = driver->allCards();
    for (int index = 0; index < 8; ++index) {
        LineOfCardPlaceholders *foundation = driver->foundation(index);
        // The dealt base card stays where it is.
        Card *base = foundation->getPlaceholder(0).headItem();
        QString colour;
        for (int step = 0; step < 13; ++step) {
            // Ranks wrap after the king: step 0 gives 7, step 6 gives 13, step 7 gives 1 and step
            // 12 gives 6.
            const int rank = (7 - 1 + step) % 13 + 1;
            auto found = std::find_if(cards.begin(), cards.end(), [&](Card *card) {
                if (!card || card->number != rank)
                    return false;
                // After the first card only the colour matters, so a card of either suit of the
                // other colour will do.
                if (step > 0)
                    return card->colour != colour;
                // Foundation 0 must claim the very card dealt to it, not its twin from the other
                // deck. It comes first in the loop, so no other foundation can take that card.
                return base ? card == base : foundation->checkIfSuitIsAllowed(card->suit);
            });
            // Must come before the exchange, which would otherwise write through the end iterator.
            ASSERT_NE(found, cards.end());
            Card *card = std::exchange(*found, nullptr);
            colour = card->colour;
            if (card == base)
                continue;
            // Step 12 has the same colour as step 0, so the card held back for the columns is a
            // red 6.
            place(card, index == 0 && step == 12 ? driver->columns() : foundation);
        }
    }
    // Playing the held-back 6 completes 8 times 13 cards, which gives the winning score of 104.
    expectWinningPlay(driver->card(driver->columns()), driver->foundation(0), 104);
}

} // namespace
