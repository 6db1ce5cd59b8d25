/*
 * Plays two card games, Maze and Gaps, through the test driver and checks the piles, score, move
 * count and signals that result. A test fixes its position either in the deal, by tying cards to
 * deal indices, or afterwards, by sending the row cards to the stock and laying the rows out slot
 * by slot. An ace tied to a place turns into a gap there, because both games set the aces aside on
 * the waste. In Maze one click picks a card and a second places it, while in Gaps a single click
 * finds the target itself. The driver has to settle before piles are read, since a card may still
 * be moving.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/ControllerFactory.h"
#include "support/CardNotation.h"

#include <QSignalSpy>

namespace {

// Maze and Gaps: single cards in rows of slots, moved by clicks.
class WeaverGamesTest : public RulesFixture
{
protected:
    void click(const QString &notation)
    {
        Card *card = faceUpCard(notation);
        // A fatal assertion leaves just this helper, not the calling test, which runs on with
        // nothing clicked.
        ASSERT_NE(card, nullptr) << notation.toStdString();
        driver->click(card);
        driver->settle();
    }
    // A card chosen by a click and placed by a click on an empty slot; answers whether it went there.
    bool moveByClicks(const QString &notation, const QString &target)
    {
        int pile = 0;
        // A row is one Line with many slots, so the target has two parts: "slots2.2" gives the
        // line of row 2 and pile 2 within it.
        Line *line = pileNamed(target, &pile);
        click(notation);
        driver->clickSlot(line, pile);
        driver->settle();
        Card *card = faceUpCard(notation);
        // Both the line and the slot number must match, since a move within one row changes the
        // number alone. After a refused move the card is found in its old place and the answer is
        // false.
        return card && card->placeholders == line && card->currentPlaceholderNumber == pile;
    }
    // Every card of the rows onto the stock, so that a position can be laid out slot by slot.
    void emptyTheRows()
    {
        for (Card *card : driver->allCards()) {
            // The waste is passed over because it holds the aces, which must stay out of the rows.
            // The face-down mark is stripped so that put gets the bare name of the card.
            if (card->currentGroupPlaceholderNumber >= 0 && card->placeholders != driver->waste())
                put(CardNotation::write(card).remove(QLatin1Char('#')), QStringLiteral("stock"));
        }
    }
    // Lays out the rows from text, one word per slot ("--" for a gap), after emptying them.
    void layOut(const QStringList &rows)
    {
        // Clearing first frees every slot, whatever the deal left there. Slots written as gaps are
        // then simply skipped, and a card the text does not name stays on the stock.
        emptyTheRows();
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList places = rows.at(row).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int slot = 0; slot < places.size(); ++slot) {
                if (places.at(slot) != QLatin1String("--"))
                    put(places.at(slot), QStringLiteral("slots%1.%2").arg(row).arg(slot));
            }
        }
    }
};

// Maze position p (row p / 9, slot p mod 9) as a deal index: rows 0 and 1 get eight cards each.
std::map<int, QString> mazeAt(const std::map<int, QString> &byPosition)
{
    // Positions 8 and 17 end the two short rows and get no card, so the index falls one behind
    // after the first and two behind after the second: position 20 is index 18 and position 53 is
    // index 51. Neither 8 nor 17 may be a key, because they would share an index with positions 9
    // and 18.
    std::map<int, QString> byIndex;
    for (const auto &[position, card] : byPosition)
        byIndex[position < 9 ? position : position < 18 ? position - 1 : position - 2] = card;
    return byIndex;
}

TEST_F(WeaverGamesTest, MazeTakesACardNextToTheCardItFollowsOrPrecedes)
{
    struct Case
    {
        const char *name;
        // Names just the cards that matter to the case. The card to be moved starts at position
        // 30, which is row 3, slot 3, away from the gap under test.
        std::map<int, QString> positions;
        const char *card;
        const char *target;
        bool moves;
    };
    // The ace of hearts at position 20 leaves the gap; its neighbours are positions 19 and 21.
    const std::vector<Case> cases = {
        {"after the next lower card of its suit", {{19, "4H"}, {20, "AH"}, {21, "9C"}, {30, "5H"}}, "5H", "slots2.2", true},
        {"before the next higher card of its suit", {{19, "9C"}, {20, "AH"}, {21, "6H"}, {30, "5H"}}, "5H", "slots2.2", true},
        {"between cards of another suit", {{19, "4S"}, {20, "AH"}, {21, "6S"}, {30, "5H"}}, "5H", "slots2.2", false},
        {"a 2 after any king", {{19, "KC"}, {20, "AH"}, {21, "9C"}, {30, "2D"}}, "2D", "slots2.2", true},
        {"before a 2 only what its left neighbour allows", {{19, "7C"}, {20, "AH"}, {21, "2H"}, {30, "8D"}}, "8D",
         "slots2.2", false},
        {"before a 2 after its own next lower card", {{19, "7C"}, {20, "AH"}, {21, "2H"}, {30, "8C"}}, "8C", "slots2.2",
         true},
        {"position 0 follows position 53", {{0, "AH"}, {53, "6D"}, {30, "7D"}}, "7D", "slots0.0", true},
        {"position 53 comes before position 0", {{53, "AH"}, {0, "9S"}, {30, "8S"}}, "8S", "slots5.8", true},
        {"row 1's last slot comes before row 2's first", {{18, "5C"}, {30, "4C"}}, "4C", "slots1.8", true},
        {"row 1's last slot takes only what its neighbours allow", {{18, "5C"}, {30, "4D"}}, "4D", "slots1.8", false},
        {"a gap on the right leaves only the left neighbour", {{18, "AH"}, {30, "4C"}}, "4C", "slots1.8", false},
    };
    // Each case gets a fresh deal. In the first, the 4 of hearts at position 19 admits the 5 to
    // position 20. With the 2 of hearts on the right, that side admits neither 8, so the 7 of
    // clubs on the left decides: it takes the 8 of clubs and refuses the 8 of diamonds.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QStringLiteral("maze"), DeckOrder::dealing(mazeAt(row.positions)));
        const QString card = QString::fromLatin1(row.card);
        EXPECT_EQ(moveByClicks(card, QString::fromLatin1(row.target)), row.moves) << driver->dump().toStdString();
        // A refused placement must not count as a move, and it must drop the selection just as a
        // successful one does.
        EXPECT_EQ(table->moves, row.moves ? 1 : 0);
        EXPECT_FALSE(driver->selectionPending());
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

TEST_F(WeaverGamesTest, MazeCountsRunsOverTheEndOfTheRing)
{
    // The other cards follow in falling order, so each other 2 stands in a run of one.
    for (const auto &[positions, score] : std::vector<std::pair<std::map<int, QString>, int>>{
             {{{52, "2C"}, {53, "3C"}, {0, "4C"}}, 3 + 3},
             {{{53, "2C"}, {0, "3C"}}, 2 + 3},
         }) {
        // Runs are counted from their 2. In the first case the clubs at positions 52, 53 and 0
        // form one run of 3 across the end of the ring and the other three 2s add 1 each, which
        // makes 6. In the second case it is 2 + 3 = 5.
        CardEngine *table = deal(QStringLiteral("maze"), DeckOrder::dealing(mazeAt(positions)));
        EXPECT_EQ(table->score, score);
    }
}

TEST_F(WeaverGamesTest, MazeIsDealtIntoSixRowsWithTheAcesAside)
{
    CardEngine *table = deal(QStringLiteral("maze"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("AS AC AD AH"));
    int cards = 0;
    int gaps = 0;
    for (int row = 0; row < 6; ++row) {
        for (int slot = 0; slot < 9; ++slot) {
            Card *card = driver->card(driver->temporaryLine(row), slot);
            // A card lying face down counts neither as a card nor as a gap, so it would leave the
            // total of 48 short.
            cards += card && !card->showingBack() ? 1 : 0;
            gaps += card ? 0 : 1;
        }
    }
    EXPECT_EQ(cards, 48);
    // Six rows of nine make 54 slots. Two stay empty because rows 0 and 1 are dealt eight cards,
    // and the four aces leave the other gaps.
    EXPECT_EQ(gaps, 6);
    EXPECT_EQ(table->score, 4) << "the four 2s of the unshuffled deck";
}

TEST_F(WeaverGamesTest, MazeIsWonWhenEverySuitRunsFromTwoToKing)
{
    const QString hearts = QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    const QString diamonds = QStringLiteral("2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD");
    const QString clubs = QStringLiteral("2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC");
    const QString ring = hearts + QLatin1Char(' ') + diamonds + QLatin1Char(' ') + clubs;
    // The spades 2 to jack follow; the queen and the king lie apart.
    const QString spades = QStringLiteral("2S 3S 4S 5S 6S 7S 8S 9S TS JS -- -- QS -- KS -- -- --");
    const QStringList words = (ring + QLatin1Char(' ') + spades).split(QLatin1Char(' '));
    QStringList rows;
    // The 54 words are cut every nine, so suits run on over the row ends: the 2 of diamonds is
    // word 12 and lands in row 1, slot 3.
    for (int row = 0; row < 6; ++row)
        rows << words.mid(row * 9, 9).join(QLatin1Char(' '));
    for (const bool kingToo : {false, true}) {
        SCOPED_TRACE(kingToo ? "the king joins its run" : "the king stays apart");
        CardEngine *table = deal(QStringLiteral("maze"));
        // The spies are attached before the cards are laid out, so a win or loss announced too
        // early would be counted too.
        QSignalSpy won(table, &CardEngine::gameWon);
        QSignalSpy lost(table, &CardEngine::gameLost);
        layOut(rows);
        // The jack of spades is word 45, which is row 5, slot 0. The queen therefore belongs in
        // slot 1, and the king can follow into slot 2 once she is there.
        ASSERT_TRUE(moveByClicks(QStringLiteral("QS"), QStringLiteral("slots5.1")));
        if (kingToo) {
            ASSERT_TRUE(moveByClicks(QStringLiteral("KS"), QStringLiteral("slots5.2")));
        }
        // Three full suits give 36 and the spades up to the queen give 11, so 47. The king adds
        // the last point when he joins the run, but nothing while he stands alone.
        EXPECT_EQ(table->score, kingToo ? 48 : 47);
        EXPECT_EQ(won.count(), kingToo ? 1 : 0);
        EXPECT_EQ(lost.count(), 0);
    }
}

TEST_F(WeaverGamesTest, GapsIsDealtIntoFourRowsWithTheAcesAside)
{
    CardEngine *table = deal(QStringLiteral("gaps"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("AS AC AD AH"));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(pileText(QStringLiteral("slots%1.12").arg(row)), QString()) << "the ace's gap";
        // Two characters mean one face-up card, as a face-down card would carry an extra mark.
        EXPECT_EQ(pileText(QStringLiteral("slots%1.0").arg(row)).size(), 2);
    }
    // A 2 scores here when it opens a row, which none does in this deal; the same unshuffled deck
    // scores 4 in Maze, where a 2 counts wherever it lies.
    EXPECT_EQ(table->score, 0);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
}

TEST_F(WeaverGamesTest, AGapsClickMovesTheCardIntoTheGapAfterItsNextLowerCard)
{
    struct Case
    {
        const char *name;
        std::map<int, QString> dealt; // deal index = 13 × row + slot
        const char *card;
        const char *target; // "" where it stays
    };
    // Index 14 is row 1, slot 1, so the ace at 15 opens the gap right after the 5. In the cases
    // about 2s, the 9s at 13, 26 and 39 occupy first slots so that no leftover ace can open
    // another gap there. The 2 at index 45 starts in row 3, finds that row's first slot taken and
    // wraps round to row 0.
    const std::vector<Case> cases = {
        {"into the gap after the 5 of hearts", {{14, "5H"}, {15, "AH"}, {30, "6H"}}, "6H", "slots1.2"},
        {"not when the 5 of hearts lies in the last slot", {{12, "5H"}, {30, "6H"}}, "6H", ""},
        {"not when the slot after the 5 holds a card", {{14, "5H"}, {15, "9C"}, {30, "6H"}}, "6H", ""},
        {"a 2 into its own row's empty first slot", {{13, "AH"}, {20, "2D"}, {26, "9S"}, {39, "9C"}}, "2D", "slots1.0"},
        {"a 2 into the next row with an empty first slot, wrapping round",
         {{0, "AH"}, {13, "9H"}, {26, "9S"}, {39, "9C"}, {45, "2D"}},
         "2D",
         "slots0.0"},
        {"no 2 when every first slot is taken", {{0, "9D"}, {13, "9H"}, {26, "9S"}, {39, "9C"}, {45, "2D"}}, "2D", ""},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QStringLiteral("gaps"), DeckOrder::dealing(row.dealt));
        const QString before = driver->piles();
        const QString card = QString::fromLatin1(row.card);
        click(card);
        EXPECT_FALSE(driver->selectionPending());
        // An empty target means the click must change nothing, so the whole layout is compared and
        // not just the clicked card.
        if (*row.target == '\0') {
            EXPECT_EQ(driver->piles(), before);
            EXPECT_EQ(table->moves, 0);
            continue;
        }
        EXPECT_EQ(pileText(QString::fromLatin1(row.target)), card);
        EXPECT_EQ(table->moves, 1);
        table->undo();
        EXPECT_EQ(driver->piles(), before);
    }
}

// Gaps position: row 0 runs 2 to king of hearts with its ace last, row 1
// starts 2 and 3 of diamonds; rows 2 and 3 start with no 2.
std::map<int, QString> gapsPrefixes()
{
    // The 9 of clubs at index 15 ends the run of row 1 after the 3 of diamonds. The ordered cards
    // thus number 12 in row 0 and 2 in row 1, which is the score of 14. The king at index 39 keeps
    // a 2 from opening row 3.
    return {{0, "2H"},  {1, "3H"},  {2, "4H"},  {3, "5H"}, {4, "6H"},  {5, "7H"},  {6, "8H"},  {7, "9H"},
            {8, "TH"},  {9, "JH"},  {10, "QH"}, {11, "KH"}, {12, "AH"}, {13, "2D"}, {14, "3D"}, {15, "9C"}, {39, "KD"}};
}

TEST_F(WeaverGamesTest, AGapsRedealKeepsTheOrderedCardsAndOneGapAfterThem)
{
    CardEngine *table = deal(QStringLiteral("gaps"), DeckOrder::dealing(gapsPrefixes()));
    ASSERT_EQ(table->score, 14);
    const QString before = driver->piles();
    const QString completeRow = pileText(QStringLiteral("slots0.0"));
    driver->clickSlot(driver->stock());
    driver->settle();
    EXPECT_EQ(table->moves, 1);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1"));
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    // Which places hold a card, row by row.
    QStringList rows;
    for (int row = 0; row < 4; ++row) {
        QString places;
        for (int slot = 0; slot < 13; ++slot)
            places += driver->card(driver->temporaryLine(row), slot) ? QLatin1Char('x') : QLatin1Char('-');
        rows << places;
    }
    // Each row keeps its ordered cards and has one gap straight after them: slot 12 in row 0, slot
    // 2 in row 1, and slot 0 in rows 2 and 3, which have nothing to keep. The other slots are
    // filled again, so 48 cards lie in the rows.
    EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("xxxxxxxxxxxx- xx-xxxxxxxxxx -xxxxxxxxxxxx -xxxxxxxxxxxx"));
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), completeRow);
    EXPECT_EQ(pileText(QStringLiteral("slots1.1")), QStringLiteral("3D"));
    // The score cannot depend on how the other cards fall: a gap follows the 3 of diamonds, and
    // rows 2 and 3 open with a gap.
    EXPECT_EQ(table->score, 14);
    const QString after = driver->piles();
    table->undo();
    EXPECT_EQ(driver->piles(), before);
    EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 2"));
    // Redo has to bring back the very order the redeal produced, not a newly shuffled one.
    table->redo();
    EXPECT_EQ(driver->piles(), after);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(WeaverGamesTest, GapsRedealsTwiceAndAPressWhileACardMovesLandsItFirst)
{
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "animated" : "at once");
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QStringLiteral("gaps"));
        // The deal order and the animation setting are put on the engine before adopt takes it
        // over, which is why this test does not use deal.
        made->allCardsRandom = DeckOrder::dealing({{14, "5H"}, {15, "AH"}, {30, "6H"}});
        made->showAnimations = animations;
        adopt(made.release());
        driver->settle();
        std::vector<const char *> redeals{"Redeals: 1", ""};
        if (animations) {
            // The driver is called directly because the click helper would settle, and the card
            // would have landed before the stock is pressed.
            driver->click(faceUpCard(QStringLiteral("6H")));
            // Without a card in motion the press on the stock would be an ordinary one and prove
            // nothing about the landing.
            ASSERT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
            driver->clickSlot(driver->stock());
            driver->settle();
            EXPECT_EQ(stockInfoText(), QStringLiteral("Redeals: 1")) << "the card lands, then the redeal acts";
            // The press during the move has used up one of the two redeals, so a single one
            // remains for the loop, after which the text is empty.
            redeals = {""};
        }
        for (const char *left : redeals) {
            driver->clickSlot(driver->stock());
            driver->settle();
            EXPECT_EQ(stockInfoText(), QString::fromLatin1(left));
            EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
        }
        const QString spent = driver->piles();
        const int moves = driver->engine().moves;
        driver->clickSlot(driver->stock());
        driver->settle();
        EXPECT_EQ(driver->piles(), spent) << "no third redeal";
        EXPECT_EQ(driver->engine().moves, moves);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// Every gap after a king once the 6 of spades has filled the one after the 5.
const QStringList GAPS_ALMOST_STUCK = {
    QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH --"),
    QStringLiteral("2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD --"),
    QStringLiteral("3C 2C 4C 5C 6C 7C 8C 9C TC JC QC KC --"),
    QStringLiteral("2S 3S 4S 5S -- 7S 8S 9S TS JS QS KS 6S"),
};

TEST_F(WeaverGamesTest, GapsIsLostWhenEveryGapFollowsAKingAndNoRedealIsLeft)
{
    for (const bool redealLeft : {true, false}) {
        SCOPED_TRACE(redealLeft ? "a redeal is left" : "no redeal is left");
        CardEngine *table = deal(QStringLiteral("gaps"));
        QSignalSpy lost(table, &CardEngine::gameLost);
        if (!redealLeft) {
            // The redeals are spent before the layout is set, because a redeal would rearrange the
            // cards laid out.
            for (int redeal = 0; redeal < 2; ++redeal) {
                driver->clickSlot(driver->stock());
                driver->settle();
            }
        }
        // Row 2 has its 3 and 2 swapped, so the finished position is stuck but not won. The 6 of
        // spades leaves slot 12 of row 3, which opens the fourth gap behind a king.
        layOut(GAPS_ALMOST_STUCK);
        click(QStringLiteral("6S"));
        EXPECT_EQ(pileText(QStringLiteral("slots3.4")), QStringLiteral("6S"));
        EXPECT_EQ(lost.count(), redealLeft ? 0 : 1);
        EXPECT_FALSE(table->won());
    }
}

TEST_F(WeaverGamesTest, GapsIsWonWhenEveryRowRunsTwoToKingInSuit)
{
    std::map<int, QString> dealt;
    const QString ranks = QStringLiteral("23456789TJQK");
    const QString suits = QStringLiteral("HDCS");
    for (int row = 0; row < 4; ++row) {
        for (int slot = 0; slot < 12; ++slot)
            dealt[13 * row + slot] = ranks.mid(slot, 1) + suits.mid(row, 1);
        // The ace goes into the last slot of its row and leaves the gap there once it is set
        // aside.
        dealt[13 * row + 12] = QStringLiteral("A") + suits.mid(row, 1);
    }
    // The king of spades last, its ace before it: a click puts it in place.
    dealt[50] = QStringLiteral("AS");
    // Row 3 starts at index 39, so the ace at 50 opens slot 11 right after the queen and the king
    // waits in slot 12. The score is then 3 × 12 + 11 = 47, and the king's click makes it 48.
    dealt[51] = QStringLiteral("KS");
    CardEngine *table = deal(QStringLiteral("gaps"), DeckOrder::dealing(dealt));
    QSignalSpy won(table, &CardEngine::gameWon);
    EXPECT_EQ(table->score, 47);
    click(QStringLiteral("KS"));
    EXPECT_EQ(table->score, 48);
    EXPECT_EQ(won.count(), 1);
}

} // namespace
