/*
 * Plays Windmill with two packs and checks its building rules, the refilling of emptied cells and
 * the winning position. Foundation 0 is the centre, which builds upwards and begins again with an
 * ace after a king, and foundations 1 to 4 are the corners, which build down from a king. Long
 * positions are reached by placing cards directly, without regard to the rules, and the moves
 * under test are then played as real ones. A table has to be dealt before cards are looked up or
 * laid.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"

namespace {

class WindmillTest : public RulesFixture
{
protected:
    // Lays cards of the given ranks, in any suit, onto the foundation from the cards no foundation holds.
    void lay(const std::vector<int> &ranks, int foundation)
    {
        // The first card of the rank that is neither on a foundation nor kept is taken, wherever
        // it lies. Searching anew for each rank keeps a card just laid from being picked twice.
        for (int rank : ranks) {
            Card *card = nullptr;
            for (Card *each : driver->allCards()) {
                if (each->number == rank && each->lineOfPlaceholders != driver->foundation(0)->groupOfPlaceholders
                    && each != kept) {
                    card = each;
                    break;
                }
            }
            ASSERT_NE(card, nullptr) << "no " << rank << " left";
            place(card, driver->foundation(foundation));
        }
    }
    // Both ends are included: ranks(2, 12) gives eleven cards, from the 2 to the queen.
    static std::vector<int> ranks(int from, int to)
    {
        std::vector<int> all;
        for (int rank = from; rank <= to; ++rank)
            all.push_back(rank);
        return all;
    }
    // Counts upwards from the ace and starts again after each king, so 52 cards make four full
    // rounds and end on a king.
    static std::vector<int> cycles(int cards)
    {
        std::vector<int> ranks;
        for (int index = 0; index < cards; ++index)
            ranks.push_back(index % 13 + 1);
        return ranks;
    }
    static std::vector<int> kingToAce()
    {
        return {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    }
    // A card lay() leaves alone.
    Card *kept = nullptr;
};

// The ace named first is dealt to the centre, indices 1 to 8 to the sails
// (top, bottom, left, right, two cells each) and index 9 is the stock's top card.
const std::vector<MoveCase> MOVE_CASES = {
    {"the centre builds up in any suit; an empty corner takes only a king, then any suit down", "windmill",
     {{0, "AH"}, {1, "2S"}, {2, "QH"}, {3, "KH"}, {4, "QS"}, {5, "3H"}},
     {{"2S", "foundation0", MOVES},
      {"3H", "foundation0", MOVES},
      {"QH", "foundation1", REFUSED},
      {"KH", "foundation1", MOVES},
      {"QS", "foundation1", MOVES},
      {"QH", "foundation1", REFUSED}},
     2},
};

TEST_F(WindmillTest, BuildAndMoveRules)
{
    // The moves of a case build on each other. The queen of hearts is refused first because the
    // corner is empty, and again at the end because a queen already lies on top.
    playCases(MOVE_CASES);
}

TEST_F(WindmillTest, AnEmptiedCellTakesTheWastesTopCardElseTheStocksAndOneUndoTakesBothBack)
{
    CardEngine *table = deal(QStringLiteral("windmill"), DeckOrder::dealing({{0, "AH"}, {1, "2S"}, {9, "7D"}}, 2));
    const QString dealt = driver->piles();
    // Turning the 7 of diamonds onto the waste first makes it the card that fills the cell, and
    // the first undo must stop at this turned state.
    driver->clickStock();
    const QString turned = driver->piles();
    play({{"2S", "foundation0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QStringLiteral("7D"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QString());
    table->undo();
    EXPECT_EQ(driver->piles(), turned);
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);

    // The waste is empty again here, so the stock has to supply the card. Its name begins with the
    // face-down mark, which mid(1) drops for the comparison.
    const QString stockTop = CardNotation::write(driver->card(driver->stock()));
    play({{"2S", "foundation0", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), stockTop.mid(1)) << "turned face up";
    table->undo();
    EXPECT_EQ(driver->piles(), dealt) << "back face down on the stock";
}

TEST_F(WindmillTest, WithTheStockAndTheWasteSpentAnEmptiedCellStaysEmptyAndTakesAnyCard)
{
    deal(QStringLiteral("windmill"), DeckOrder::dealing({{0, "AH"}, {1, "KC"}, {2, "9D"}}, 2));
    // Moving the stock straight to the centre, in whatever order it lies, empties it without
    // putting a card on the waste, so neither pile can refill the cell.
    while (Card *card = driver->card(driver->stock()))
        place(card, driver->foundation(0));
    play({{"KC", "foundation1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QString());
    play({{"9D", "slots0.0", MOVES}});
}

TEST_F(WindmillTest, TheCentreTakesFiftyTwoCardsRoundTheCornerAndCornerCardsMayMoveToIt)
{
    deal(QStringLiteral("windmill"), DeckOrder::dealing({{0, "AH"}, {1, "AS"}, {2, "KC"}}, 2));
    // Set aside so that lay does not use this very card when it needs a king for the centre; the
    // king of clubs from the other pack stays available.
    kept = faceUpCard(QStringLiteral("KC"));
    lay(ranks(2, 13), 0);
    play({{"AS", "foundation0", MOVES}, {"KC", "foundation2", MOVES}});
    // The centre now holds 13 + 1 + 11 = 25 cards with a queen on top, which is what the corner's
    // king needs.
    lay(ranks(2, 12), 0);
    // The corner's king onto the centre's queen, and back into the empty corner.
    play({{"KC", "foundation0", MOVES}, {"KC", "foundation2", MOVES}});
    // The king of clubs is back on a corner, so another king is laid as card 26. Two more rounds
    // of 13 bring the centre to 52.
    lay(ranks(13, 13), 0);
    lay(ranks(1, 13), 0);
    lay(ranks(1, 13), 0);
    EXPECT_EQ(driver->foundation(0)->getPlaceholder(0).length(), 52);
    kept = nullptr;
    Card *ace = nullptr;
    for (Card *card : driver->allCards()) {
        if (card->number == 1 && card->lineOfPlaceholders != driver->foundation(0)->groupOfPlaceholders)
            ace = card;
    }
    // An ace would continue the sequence after the king on top, so its refusal shows that the
    // limit of 52 cards decides.
    place(ace, driver->temporaryLine(3), 1);
    play({{CardNotation::write(ace), "foundation0", REFUSED}});
}

TEST_F(WindmillTest, WonWhenTheCentreHoldsFiftyTwoAndEveryCornerThirteen)
{
    deal(QStringLiteral("windmill"), DeckOrder::dealing({{0, "AH"}}, 2));
    for (int corner = 1; corner <= 4; ++corner)
        lay(kingToAce(), corner);
    std::vector<int> centre = cycles(52);
    // The dealt ace and the missing king leave 50 ranks to lay, so the centre stands at 51 cards.
    centre.erase(centre.begin()); // the dealt ace
    centre.pop_back();            // the king left to play
    lay(centre, 0);
    Card *last = nullptr;
    for (Card *card : driver->allCards()) {
        if (card->lineOfPlaceholders != driver->foundation(0)->groupOfPlaceholders)
            last = card;
    }
    // With 52 cards on the corners and 51 in the centre, one card of the 104 is left, a king. It
    // is put into a cell so that the winning move can be played from there.
    place(last, driver->temporaryLine(0), 0);
    EXPECT_FALSE(engine->won());
    expectWinningPlay(last, driver->foundation(0), 104);
}

} // namespace
