/*
 * Plays scripted games of bowling through the real controller and compares piles, score sheet,
 * buttons, move count and verdicts with expected strings; a second group of tests checks the
 * scoring arithmetic without a table. The fixture fixes the order of the deal, clicks cards or
 * emits the buttons' signals, lets the table settle and then reads its state back as text. A test
 * that plays on past a frame end and needs known cards there must script the redeal after its own
 * table is dealt, because the script listens to that table's stock. Rows of the sheet count from
 * one, the controller's frame index from zero.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RandomPlay.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/BowlingController.h"
#include "controllers/BowlingStatsWindow.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/utils/RandomSource.h"

#include <QSignalSpy>

namespace {

// The deck in deal order as the unshuffled pack deals it: the clubs from the
// ten down stand as pins, the spades are the balls (piles 0, 1, 2 topped by
// the ace, the 3 and the 5). Every ball then knocks down its own club alone.
const QStringList PINS_AND_BALLS = {"TC", "9C", "8C", "7C", "6C", "5C", "4C", "3C", "2C", "AC",
                                    "TS", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AS"};

// Fills in the type and the balls alone. The score keeps its default until scoreFrames or a test
// sets it, and the type is taken as given, not worked out from the balls.
FrameScore frame(const QString &type, QList<int> balls)
{
    FrameScore made;
    made.type = type;
    made.balls = std::move(balls);
    return made;
}
const FrameScore X = frame(FrameScore::STRIKE, {10});
// The type is NORMAL whatever the sum, so open(9, 1) is still an open frame although ten pins are
// down; the last test relies on that.
FrameScore open(int first, int second)
{
    return frame(FrameScore::NORMAL, {first, second});
}

// Bowling whose first nine frames were already played as given: the deal starts the tenth.
class BowlingFromTheTenthFrame : public BowlingController
{
public:
    // The frames must be in place before the table is adopted, since the deal goes on from them.
    // Nine given frames plus an empty one make ten entries, and the current index becomes 9, the
    // tenth frame counted from zero.
    explicit BowlingFromTheTenthFrame(const QList<FrameScore> &nine)
    {
        frameScores = nine;
        frameScores.append(FrameScore{});
        bowlingCurrentFrame = static_cast<int>(nine.size());
    }
};

// Table, driver and card lookups come from the base fixture. Whatever reads the sheet or a button
// goes through window(), so a table has to be dealt or adopted first.
class BowlingGameTest : public RulesFixture
{
protected:
    // The map fixes cards by deal index and PINS_AND_BALLS supplies the rest: {0, "7C"} puts the 7
    // of clubs at the left of the top row.
    CardEngine *dealBowling(const std::map<int, QString> &cards = {})
    {
        return deal(QStringLiteral("bowling"), DeckOrder::dealingFrom(cards, PINS_AND_BALLS));
    }

    // Finds the score window among the items that share the stock's parent. The result is null
    // when there is none, and the helpers below use it unchecked.
    BowlingStatsWindow *window() const
    {
        for (QGraphicsItem *item : driver->stock()->parentItem()->childItems()) {
            if (auto *sheet = dynamic_cast<BowlingStatsWindow *>(item))
                return sheet;
        }
        return nullptr;
    }
    // Frame n's row of the score sheet: first ball, second ball, points.
    QString sheet(int n) const
    {
        QStringList fields;
        // The field names are put together from the frame number and the suffix: sheet(3) reads
        // frame3Ball1Points, frame3Ball2Points and frame3Points, giving a text such as "10 | - |
        // Strike (14)". A dash stands for a ball or frame not reached.
        for (const char *field : {"Ball1Points", "Ball2Points", "Points"})
            fields << window()->childAs<TextField>(QStringLiteral("frame%1%2").arg(n).arg(field))->text();
        return fields.join(QStringLiteral(" | "));
    }
    ButtonClip *button(const char *name) const { return window()->childAs<ButtonClip>(QString::fromLatin1(name)); }
    // The buttons' frames: roll, next.
    QString buttons() const
    {
        // Frame 1 goes with a button that can be used and frame 3 with one that is spent: "3 1"
        // once the second ball is rolled, "3 3" when the game is over.
        return QStringLiteral("%1 %2").arg(button("rollBallButton")->currentFrame()).arg(button("nextFrameButton")->currentFrame());
    }
    // Emits the signal directly, with no mouse press, and settles before the caller reads
    // anything. Tests that must act in the middle of a frame end emit the signal themselves,
    // because settling here would finish it first.
    void roll()
    {
        emit button("rollBallButton")->clicked();
        driver->settle();
    }
    void nextFrame()
    {
        emit button("nextFrameButton")->clicked();
        driver->settle();
    }

    // Being face up is not enough: a card without lineOfPlaceholders gives null, so callers can
    // use this both to fetch a pin and to ask whether it still stands.
    Card *pin(const QString &notation) const
    {
        Card *card = faceUpCard(notation);
        return card && card->lineOfPlaceholders ? card : nullptr;
    }
    // Clicks the pins in turn, then the ball.
    void knock(const QString &pins, const QString &ball)
    {
        // The pins go first because a ball cannot open a selection, and in the order written
        // because a further pin must touch one already chosen. A failed ASSERT leaves this helper
        // alone, not the test that called it, so the test runs on after the reported failure.
        for (const QString &each : pins.split(QLatin1Char(' '))) {
            ASSERT_NE(pin(each), nullptr) << "no standing " << each.toStdString() << "\n" << driver->dump().toStdString();
            driver->click(pin(each));
        }
        Card *card = faceUpCard(ball);
        ASSERT_NE(card, nullptr) << "no face-up " << ball.toStdString();
        driver->click(card);
        driver->settle();
    }
    // The pins now selected, in table order.
    QString selected() const
    {
        QStringList cards;
        for (Card *card : driver->allCards()) {
            if (card->highlightedAndSelected)
                cards << CardNotation::write(card);
        }
        // Sorted as text, so the expected strings do not depend on the order of clicking or of
        // allCards: TC, 6C and 9C read "6C 9C TC", digits before letters.
        cards.sort();
        return cards.join(QLatin1Char(' '));
    }
    // With the clubs as pins and the spades as balls: knocks down, one ball
    // each, `count` pins whose spade is a face-up ball.
    void knockWithSpades(int count)
    {
        // Each round looks at the piles afresh, since a played ball uncovers the next one, and
        // takes the leftmost face-up spade whose club still stands. In the plain deal that is A,
        // 2, 4, 7 and 10 from pile 0, then 3, 6 and 9 from pile 1, then 5 and 8 from pile 2. Ten
        // is therefore a full strike.
        for (int knocked = 0; knocked < count; ++knocked) {
            Card *ball = nullptr;
            for (int pile = 0; pile < 3 && !ball; ++pile) {
                Card *top = driver->card(driver->columns(), pile);
                if (top && !top->showingBack() && pin(CardNotation::write(top).left(1) + QStringLiteral("C")))
                    ball = top;
            }
            ASSERT_NE(ball, nullptr) << "no ball for another pin\n" << driver->dump().toStdString();
            const QString written = CardNotation::write(ball);
            knock(written.left(1) + QStringLiteral("C"), written);
        }
    }
    // Every pin down with the first ball, when the clubs are the pins.
    void strike() { knockWithSpades(10); }

    // From now on every frame end deals the next frame as the given cards (by
    // deal index; the rest as PINS_AND_BALLS deals them): the shuffle of the
    // gathered pack is scripted from the order in which the gather left it.
    void everyRedealDeals(const std::map<int, QString> &next = {})
    {
        // Call this once the table is dealt: the listener belongs to the stock of the table now in
        // play, so a test that deals a new table in a loop has to call it again.
        m_next = DeckOrder::dealingFrom(next, PINS_AND_BALLS);
        const auto &stock = driver->stock()->getPlaceholder(0);
        driver->stock()->getPlaceholder(0).addListener([this, &stock](const ListChangedEvent &) {
            // The gather changes the stock in steps and the deal changes it again; only the moment
            // when all twenty cards lie there shows the order the shuffle will work on. Restarting
            // m_drawn at that moment makes the script serve every later frame end too.
            if (stock.length() != PINS_AND_BALLS.size())
                return;
            m_pool.clear();
            for (const Card *card : stock.toVector())
                m_pool.append(CardRecord{card->number, card->suit, card->colour});
            m_drawn = 0;
        });
        RandomSource::setGenerator([this]() -> double {
            // Looks up where the next wanted card lies among the cards not yet drawn. A wanted
            // card that is not in the pool gives a draw of 0 and leaves the pool as it was.
            const qsizetype index = m_pool.indexOf(m_next.value(m_drawn++));
            if (index < 0)
                return 0;
            // Aims at the middle of the card's share of the range, so that scaling by the pool
            // size and cutting off the fraction gives the index without rounding trouble. Index 3
            // of 20 gives 3.5 / 20 = 0.175, and 0.175 * 20 = 3.5 comes back to 3.
            const double draw = (static_cast<double>(index) + 0.5) / static_cast<double>(m_pool.size());
            // The pool has to shrink in step with the shuffle, or later indices and sizes would no
            // longer match the cards still to be drawn.
            m_pool.removeAt(index);
            return draw;
        });
    }

private:
    // The deal order wanted at every redeal.
    QList<CardRecord> m_next;
    // The gathered cards not yet drawn, in the order the shuffle sees them.
    QList<CardRecord> m_pool;
    // Position in m_next of the next card to draw.
    qsizetype m_drawn = 0;
};

TEST_F(BowlingGameTest, TheDealStandsTenPinsAndThreeBallPilesWithTheScoreSheetClear)
{
    CardEngine *table = dealBowling();
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")) + pileText(QStringLiteral("slots0.3")) + pileText(QStringLiteral("slots3.0")),
              QStringLiteral("TC7CAC"));
    // A # marks a face-down card. The balls are dealt in rows across the piles: indices 10 to 12
    // and 13 to 15 go to piles 0 to 2, 16 and 17 to piles 0 and 1, 18 and 19 to pile 0. That is
    // why pile 0 ends with five cards, pile 1 with three and pile 2 with two.
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("#TS #7S #4S #2S AS"));
    EXPECT_EQ(pileText(QStringLiteral("columns.1")), QStringLiteral("#9S #6S 3S"));
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("#8S 5S"));
    EXPECT_EQ(sheet(1), QStringLiteral("0 | - | 0"));
    EXPECT_EQ(sheet(12), QStringLiteral("- | - | -"));
    EXPECT_EQ(buttons(), QStringLiteral("1 1"));
    EXPECT_EQ(table->score, 0);
    EXPECT_EQ(window()->pos(), QPointF(716, 73));
}

// One attempt on a fresh deal. The pins are separated by spaces and clicked in that order, so each
// after the first must touch an earlier one; falls tells whether the ball should take them.
struct KnockCase
{
    const char *name;
    std::map<int, QString> dealt;
    const char *pins;
    const char *ball;
    bool falls;
};

// Pins by deal index: 0 to 3 the top row, 4 to 6, 7 and 8, 9 the head pin;
// the balls on top are index 19 (pile 0), 17 (pile 1) and 15 (pile 2).
const std::vector<KnockCase> KNOCK_CASES = {
    {"7 and 8 side by side fall to a 5", {{0, "7C"}, {1, "8C"}, {15, "5S"}}, "7C 8C", "5S", true},
    {"4 and 6 fall to a ten", {{4, "4C"}, {5, "6C"}, {17, "TS"}}, "4C 6C", "TS", true},
    {"a lone ten falls to a ten", {{9, "TC"}, {19, "TS"}}, "TC", "TS", true},
    {"2, 3 and 5 fall to a ten", {{0, "2C"}, {1, "3C"}, {4, "5C"}, {19, "TS"}}, "2C 3C 5C", "TS", true},
    {"a lone 3 falls to a 3", {{7, "3C"}, {17, "3S"}, {15, "4S"}}, "3C", "3S", true},
    {"a lone 3 does not fall to a 4", {{7, "3C"}, {17, "3S"}, {15, "4S"}}, "3C", "4S", false},
    {"7 and 8 do not fall to a 6", {{0, "7C"}, {1, "8C"}, {15, "6S"}}, "7C 8C", "6S", false},
};

// Only the last digit of the total counts, and a ten stands for 0: 7 + 8 = 15 falls to a 5, 2 + 3
// + 5 = 10 to a ten. The two refusals are one off, a 4 against a 3 and a 6 against 15.
TEST_F(BowlingGameTest, TouchingPinsFallToABallOfTheLastDigitOfTheirTotal)
{
    for (const KnockCase &row : KNOCK_CASES) {
        SCOPED_TRACE(row.name);
        CardEngine *table = dealBowling(row.dealt);
        const QString dealt = driver->piles();
        const QString pins = QString::fromLatin1(row.pins);
        knock(pins, QString::fromLatin1(row.ball));
        // The score counts pins, not their values: 2C 3C 5C brings 3 points. However many pins
        // fall together, it is a single move.
        const int count = static_cast<int>(pins.split(QLatin1Char(' ')).size());
        if (row.falls) {
            // The ball goes to the waste first and the pins follow in the order they were chosen,
            // for example "5S 7C 8C".
            EXPECT_EQ(pileText(QStringLiteral("waste")), QString::fromLatin1(row.ball) + QLatin1Char(' ') + pins);
            EXPECT_EQ(sheet(1), QStringLiteral("%1 | - | %1").arg(count));
            EXPECT_EQ(table->score, count);
            EXPECT_EQ(table->moves, 1);
            EXPECT_FALSE(driver->card(driver->columns(), driver->columns()->getPlaceholder(0).length() ? 0 : 1)->showingBack())
                << "the next ball turns up";
        } else {
            EXPECT_EQ(driver->piles(), dealt);
            EXPECT_EQ(table->moves, 0);
            EXPECT_EQ(sheet(1), QStringLiteral("0 | - | 0"));
        }
        EXPECT_EQ(selected(), QString()) << "the selection is over either way";
    }
}

// The pins stand in rows of four, three, two and one. A pin touches its neighbours in the row and
// those diagonally above and below: 6C at index 4 touches TC at 0, and AC at 9 touches 3C at 7.
// Choosing and dropping pins changes no card's place, so the move count stays at 0.
TEST_F(BowlingGameTest, APinJoinsTheSelectionOnlyNextToAChosenOneAndAtMostThree)
{
    // Top row TC 9C 8C 7C, then 6C 5C 4C, 3C 2C, and AC at the head.
    dealBowling();
    driver->click(faceUpCard(QStringLiteral("AS")));
    EXPECT_FALSE(driver->selectionPending()) << "a ball cannot be chosen first";

    driver->click(pin(QStringLiteral("TC")));
    driver->click(pin(QStringLiteral("8C")));
    EXPECT_EQ(selected(), QStringLiteral("TC")) << "the 8 does not touch the ten";
    driver->click(pin(QStringLiteral("6C")));
    EXPECT_EQ(selected(), QStringLiteral("6C TC")) << "the pin diagonally below touches";
    driver->click(pin(QStringLiteral("9C")));
    driver->click(pin(QStringLiteral("5C")));
    EXPECT_EQ(selected(), QStringLiteral("6C 9C TC")) << "no fourth pin";

    // A face-down ball is never taken; a chosen pin pressed again drops the selection.
    driver->click(driver->card(driver->columns(), 0, 0));
    EXPECT_EQ(selected(), QStringLiteral("6C 9C TC"));
    driver->click(pin(QStringLiteral("9C")));
    EXPECT_EQ(selected(), QString());

    // The pin diagonally above touches too; a release on the table's background drops the selection.
    driver->click(pin(QStringLiteral("AC")));
    driver->click(pin(QStringLiteral("3C")));
    EXPECT_EQ(selected(), QStringLiteral("3C AC"));
    driver->releaseOnBackground();
    EXPECT_EQ(selected(), QString());
    EXPECT_EQ(engine->moves, 0);
}

TEST_F(BowlingGameTest, AStrikeEndsTheFrameByItselfAndTakesTheNextTwoBalls)
{
    CardEngine *table = dealBowling();
    everyRedealDeals();
    strike();
    // Ten knock-downs make ten moves: the frame end that a strike sets off belongs to the last of
    // them, while one started by the button is a move of its own.
    EXPECT_EQ(table->moves, 10);
    EXPECT_EQ(sheet(1), QStringLiteral("10 | - | Strike (10)"));
    EXPECT_EQ(sheet(2), QStringLiteral("0 | - | 0"));
    EXPECT_EQ(buttons(), QStringLiteral("1 1"));
    EXPECT_EQ(pileText(QStringLiteral("columns.2")), QStringLiteral("#8S 5S")) << "dealt again as the first time";

    // Takes A, 2 and 4 from pile 0. The roll then spends the balls on top, 7, 3 and 5, and the
    // second ball finds 10, 6 and 8, of which two are used.
    knockWithSpades(3);
    roll();
    EXPECT_EQ(buttons(), QStringLiteral("3 1"));
    knockWithSpades(2);
    nextFrame();
    // The strike gains both balls of the second frame, 10 + 3 + 2 = 15, and with that frame's own
    // 5 the total is 20.
    EXPECT_EQ(sheet(1), QStringLiteral("10 | - | Strike (15)"));
    EXPECT_EQ(sheet(2), QStringLiteral("3 | 2 | 5"));
    EXPECT_EQ(table->score, 20);

    // A strike after a strike: the first gains the next frame's first ball too.
    strike();
    // The second frame was open, so the third is the one strike waiting for balls: 10 + 4 = 14.
    // Ending the fourth frame without its second ball leaves that at 14.
    knockWithSpades(4);
    EXPECT_EQ(sheet(3), QStringLiteral("10 | - | Strike (14)"));
    nextFrame();
    EXPECT_EQ(sheet(3), QStringLiteral("10 | - | Strike (14)"));
    EXPECT_EQ(sheet(4), QStringLiteral("4 | - | 4"));
}

// The first ball takes four pins alone, the roll spends the 5, 7 and 8 of
// spades, and the second ball takes the 6, then 9 + 10 (19), then 5 + 7 + 8 (20).
const std::map<int, QString> SPARE = {{0, "AC"}, {1, "6C"}, {2, "9C"}, {3, "TC"}, {4, "2C"},
                                      {5, "3C"}, {6, "4C"}, {7, "5C"}, {8, "7C"},  {9, "8C"},
                                      {10, "TS"}, {11, "9S"}, {12, "8S"}, {13, "6S"}, {14, "7S"},
                                      {15, "4S"}, {16, "5S"}, {17, "3S"}, {18, "2S"}, {19, "AS"}};

TEST_F(BowlingGameTest, AllPinsDownWithTheSecondBallMakeASpareThatTakesTheNextBall)
{
    CardEngine *table = dealBowling(SPARE);
    // The redeals use the plain pack, not SPARE, so that knockWithSpades finds matching balls in
    // the second frame.
    everyRedealDeals();
    knock(QStringLiteral("AC"), QStringLiteral("AS"));
    knock(QStringLiteral("2C"), QStringLiteral("2S"));
    knock(QStringLiteral("3C"), QStringLiteral("3S"));
    knock(QStringLiteral("4C"), QStringLiteral("4S"));
    roll();
    EXPECT_EQ(sheet(1), QStringLiteral("4 | 0 | 4"));
    knock(QStringLiteral("6C"), QStringLiteral("6S"));
    knock(QStringLiteral("9C TC"), QStringLiteral("9S"));
    knock(QStringLiteral("5C 7C 8C"), QStringLiteral("TS"));
    EXPECT_EQ(sheet(1), QStringLiteral("4 | 6 | Spare (10)"));
    knockWithSpades(3);
    EXPECT_EQ(sheet(1), QStringLiteral("4 | 6 | Spare (13)"));
    roll();
    // This fourth pin falls to the second ball, so it counts for the second frame alone: 13 + 4 =
    // 17.
    knockWithSpades(1);
    EXPECT_EQ(sheet(1), QStringLiteral("4 | 6 | Spare (13)")) << "only the next ball counts";
    EXPECT_EQ(table->score, 17);
}

// The redeal is not scripted here, so nothing below depends on which cards the second frame
// brings.
TEST_F(BowlingGameTest, TheNextFrameButtonWithPinsStandingLeavesAnOpenFrame)
{
    CardEngine *table = dealBowling();
    knockWithSpades(2);
    nextFrame();
    EXPECT_EQ(sheet(1), QStringLiteral("2 | - | 2"));
    EXPECT_EQ(sheet(2), QStringLiteral("0 | - | 0"));
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0) << "dealt again";
    // Two knock-downs and the frame end itself.
    EXPECT_EQ(table->moves, 3);
    roll();
    EXPECT_EQ(sheet(1), QStringLiteral("2 | - | 2")) << "an open frame takes no bonus";
}

// One way for the game to end. An S can stand only at the front, because SPARE is used for the
// first deal and the redeals bring the plain pack.
struct TenthFrameCase
{
    const char *name;
    // The frames from the tenth on: 'X' a strike, 'S' the spare of SPARE, 'O' an open frame.
    const char *frames;
};

TEST_F(BowlingGameTest, TheTenthFrameEarnsBonusFramesAfterAStrikeOrASpare)
{
    for (const TenthFrameCase &row : {TenthFrameCase{"an open tenth ends the game", "O"},
                                      TenthFrameCase{"a strike earns an eleventh", "XO"},
                                      TenthFrameCase{"two strikes earn a twelfth", "XXO"},
                                      TenthFrameCase{"a spare earns only an eleventh", "SX"},
                                      TenthFrameCase{"no frame follows the twelfth", "XXX"}}) {
        SCOPED_TRACE(row.name);
        const QString frames = QString::fromLatin1(row.frames);
        auto *table = new BowlingFromTheTenthFrame(QList<FrameScore>(9, open(0, 0)));
        // Has to be set before adopt, which starts the deal.
        table->allCardsRandom =
            DeckOrder::dealingFrom(frames.startsWith(QLatin1Char('S')) ? SPARE : std::map<int, QString>{}, PINS_AND_BALLS);
        // Watches from before the deal, so a verdict given at any point is counted and the check
        // for exactly one also rules out an early or a second one.
        QSignalSpy lost(table, &CardEngine::gameLost);
        adopt(table);
        everyRedealDeals();
        for (const QChar play : frames) {
            if (play == QLatin1Char('X')) {
                strike();
            } else if (play == QLatin1Char('O')) {
                nextFrame();
            } else {
                for (const char *each : {"AC", "2C", "3C", "4C"})
                    knock(QString::fromLatin1(each), QString::fromLatin1(each).left(1) + QStringLiteral("S"));
                roll();
                knock(QStringLiteral("6C"), QStringLiteral("6S"));
                knock(QStringLiteral("9C TC"), QStringLiteral("9S"));
                knock(QStringLiteral("5C 7C 8C"), QStringLiteral("TS"));
            }
        }
        // Each letter is one frame from the tenth on: "XO" ends with the eleventh, so row 11 must
        // be filled in and row 12 still blank. After the twelfth there is no further row to look
        // at.
        const int played = 9 + static_cast<int>(frames.size());
        EXPECT_NE(sheet(played), QStringLiteral("- | - | -"));
        if (played < 12) {
            EXPECT_EQ(sheet(played + 1), QStringLiteral("- | - | -"));
        }
        EXPECT_EQ(buttons(), QStringLiteral("3 3")) << "the game is over";
        EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 20) << "every card lies on the stock";
        // Nine frames without a pin leave even three strikes with 30 points for the tenth, far
        // below a win, so each of these games is lost.
        EXPECT_EQ(lost.count(), 1);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// A glow a card kept from earlier play (lit when the pack was gathered, or lit
// and passed over) is no licence: the rules judge every press afresh.
TEST_F(BowlingGameTest, AGlowKeptFromEarlierPlayLetsNoCardBePressed)
{
    // Sets both the flag and the visible glow, as a card would look after being lit in earlier
    // play.
    const auto keepGlow = [](Card *card) {
        card->highlighted = true;
        card->showHighlight();
    };

    // Once the game is over the pack on the stock deals nothing, whatever glow its top card kept.
    adopt(new BowlingFromTheTenthFrame(QList<FrameScore>(9, open(0, 0))));
    // Ending the untouched tenth frame leaves it open, which finishes the game and leaves the pack
    // on the stock.
    nextFrame();
    const QString over = driver->piles();
    const int moves = engine->moves;
    // A refused press must not leave an undo step behind either, which the piles and the move
    // count alone would not show.
    const int steps = engine->undoArray.length();
    keepGlow(driver->card(driver->stock()));
    driver->clickStock();
    driver->settle();
    EXPECT_EQ(driver->piles(), over);
    EXPECT_EQ(engine->moves, moves);
    EXPECT_EQ(engine->undoArray.length(), steps);

    // In play: a ball is not chosen first, and neither a pin apart from the
    // chosen ones nor a fourth pin joins them; a pin next to a lit but unchosen
    // one does not join either.
    dealBowling();
    keepGlow(faceUpCard(QStringLiteral("AS")));
    driver->click(faceUpCard(QStringLiteral("AS")));
    EXPECT_FALSE(driver->selectionPending());
    driver->click(pin(QStringLiteral("TC")));
    keepGlow(pin(QStringLiteral("8C")));
    driver->click(pin(QStringLiteral("8C")));
    EXPECT_EQ(selected(), QStringLiteral("TC"));
    driver->click(pin(QStringLiteral("9C")));
    driver->click(pin(QStringLiteral("6C")));
    keepGlow(pin(QStringLiteral("5C")));
    driver->click(pin(QStringLiteral("5C")));
    EXPECT_EQ(selected(), QStringLiteral("6C 9C TC"));
    driver->releaseOnBackground();
    driver->click(pin(QStringLiteral("AC")));
    keepGlow(pin(QStringLiteral("2C")));
    driver->click(pin(QStringLiteral("5C")));
    EXPECT_EQ(selected(), QStringLiteral("AC")) << "the 5 touches the lit 2, not the chosen ace";
    EXPECT_EQ(engine->moves, 0);
}

TEST_F(BowlingGameTest, TheLastFrameEndGivesItsVerdictAfterAPause)
{
    auto *table = new BowlingFromTheTenthFrame(QList<FrameScore>(9, open(0, 0)));
    QSignalSpy lost(table, &CardEngine::gameLost);
    adopt(table);
    table->showAnimations = true;
    // Emitted without settling, so that the pause falls while the cards are still on their way.
    emit button("nextFrameButton")->clicked();
    table->pause(); // the program is left while the pack is gathered
    driver->settle();
    EXPECT_EQ(lost.count(), 0);
    // The verdict held back by the pause comes with the unpause itself, with no further settling.
    table->unpause();
    EXPECT_EQ(lost.count(), 1);

    // The pack on the stock deals nothing; the frame end that lost can be undone.
    const QString over = driver->piles();
    driver->clickStock();
    driver->settle();
    EXPECT_EQ(driver->piles(), over);
    QSignalSpy undoLost(table, &CardEngine::undoGameLost);
    // Taking back the frame end withdraws the verdict as well: undoGameLost is sent, the cards
    // return from the stock and the tenth frame is in play again.
    table->undo();
    driver->settle();
    EXPECT_EQ(undoLost.count(), 1);
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
    EXPECT_EQ(buttons(), QStringLiteral("1 1"));
    EXPECT_EQ(sheet(10), QStringLiteral("0 | - | 0"));
}

// Played with and without animations, as the chain of automatic frame ends must come to the same
// result. Ten frames of 30 make 300; the eleventh and twelfth serve as bonus balls and add nothing
// of their own.
TEST_F(BowlingGameTest, TwelveStrikesTotal300)
{
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "at once");
        CardEngine *table = dealBowling();
        table->showAnimations = animated;
        QSignalSpy won(table, &CardEngine::gameWon);
        everyRedealDeals();
        for (int frame = 0; frame < 12; ++frame)
            strike();
        EXPECT_EQ(table->score, 300);
        EXPECT_EQ(sheet(10), QStringLiteral("10 | - | Strike (30)"));
        EXPECT_EQ(sheet(12), QStringLiteral("10 | - | Strike (10)"));
        EXPECT_EQ(won.count(), 1);
        EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 20);
    }
}

TEST_F(BowlingGameTest, AGameOf175IsWonAnd174IsLostWithOneVerdict)
{
    // 30 30 30 29 19 9 9 9 7: 172 before the tenth frame, which knocks down 3 pins or 2.
    for (const int pins : {3, 2}) {
        SCOPED_TRACE(pins);
        auto *table = new BowlingFromTheTenthFrame({X, X, X, X, X, open(9, 0), open(9, 0), open(9, 0), open(7, 0)});
        table->allCardsRandom = DeckOrder::dealingFrom({}, PINS_AND_BALLS);
        QSignalSpy won(table, &CardEngine::gameWon);
        QSignalSpy lost(table, &CardEngine::gameLost);
        adopt(table);
        // The frames given to the constructor are already scored once the table is dealt. The
        // fourth strike takes 10 + 9 and makes 29, the fifth takes 9 + 0 and makes 19.
        EXPECT_EQ(table->score, 172);
        knockWithSpades(pins);
        // With three pins the score already stands at 175 here, yet the verdict waits for the
        // frame to end.
        EXPECT_EQ(won.count() + lost.count(), 0) << "no verdict while the frame is played";
        nextFrame();
        EXPECT_EQ(table->score, 172 + pins);
        EXPECT_EQ(won.count(), pins == 3 ? 1 : 0);
        EXPECT_EQ(lost.count(), pins == 3 ? 0 : 1);
    }
}

TEST_F(BowlingGameTest, UndoAndRedoOfARollAndAKnockDown)
{
    CardEngine *table = dealBowling();
    knockWithSpades(1);
    const QString knocked = driver->piles();
    roll();
    const QString rolled = driver->piles();
    // A rolled second ball shows 0 before it takes a pin; undoing the roll has to bring back the
    // dash.
    EXPECT_EQ(sheet(1), QStringLiteral("1 | 0 | 1"));

    table->undo();
    EXPECT_EQ(driver->piles(), knocked);
    EXPECT_EQ(sheet(1), QStringLiteral("1 | - | 1"));
    EXPECT_EQ(buttons(), QStringLiteral("1 1"));
    table->redo();
    EXPECT_EQ(driver->piles(), rolled);
    EXPECT_EQ(sheet(1), QStringLiteral("1 | 0 | 1"));
    EXPECT_EQ(buttons(), QStringLiteral("3 1"));

    // The first undo takes back the roll, the second the knock-down.
    table->undo();
    table->undo();
    EXPECT_EQ(sheet(1), QStringLiteral("0 | - | 0"));
    table->redo();
    EXPECT_EQ(driver->piles(), knocked);
    EXPECT_EQ(sheet(1), QStringLiteral("1 | - | 1"));
    // Undone, the roll is a first ball again: all pins down with it make a strike.
    table->redo();
    table->undo();
    knockWithSpades(9);
    EXPECT_EQ(sheet(1), QStringLiteral("10 | - | Strike (10)"));
}

TEST_F(BowlingGameTest, UndoingAFrameEndPutsEveryCardBackAndTheFrameGoesOn)
{
    for (const bool afterRoll : {false, true}) {
        SCOPED_TRACE(afterRoll ? "at the second ball" : "at the first ball");
        CardEngine *table = dealBowling();
        knockWithSpades(2);
        if (afterRoll)
            roll();
        const QString before = driver->piles();
        const QString buttonsBefore = buttons();
        const QString sheetBefore = sheet(1);
        nextFrame();
        const QString after = driver->piles();
        // Guards the checks below: if the frame end had changed nothing, finding the old piles
        // after the undo would prove nothing.
        ASSERT_NE(after, before);

        table->undo();
        EXPECT_EQ(driver->piles(), before) << "the pins that stood stand again";
        EXPECT_EQ(buttons(), buttonsBefore);
        EXPECT_EQ(sheet(1), sheetBefore);
        EXPECT_EQ(sheet(2), QStringLiteral("- | - | -"));
        // The redo has to bring back the very deal the frame end made, not shuffle a new one.
        table->redo();
        EXPECT_EQ(driver->piles(), after);
        EXPECT_EQ(sheet(2), QStringLiteral("0 | - | 0"));
        EXPECT_EQ(buttons(), QStringLiteral("1 1"));
        table->undo();
        knockWithSpades(1);
        // Picks the field of the ball in play: at the second ball "2 | 1 | 3" gives "1", at the
        // first "3 | - | 3" gives "3". The trim removes the spaces around the bars.
        EXPECT_EQ(sheet(1).section(QLatin1Char('|'), afterRoll ? 1 : 0, afterRoll ? 1 : 0).trimmed(),
                  afterRoll ? QStringLiteral("1") : QStringLiteral("3"))
            << "the frame goes on with the ball it had reached";
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// The tenth knock-down and the frame end it sets off are one step: a single undo goes back to nine
// pins down, a single redo deals the next frame again.
TEST_F(BowlingGameTest, UndoingTheKnockDownThatMadeAStrikeTakesBackTheFrameEnd)
{
    CardEngine *table = dealBowling();
    knockWithSpades(9);
    const QString ninePins = driver->piles();
    knockWithSpades(1);
    const QString nextFrameDealt = driver->piles();
    table->undo();
    EXPECT_EQ(driver->piles(), ninePins);
    EXPECT_EQ(sheet(1), QStringLiteral("9 | - | 9"));
    EXPECT_EQ(sheet(2), QStringLiteral("- | - | -"));
    table->redo();
    EXPECT_EQ(driver->piles(), nextFrameDealt);
    EXPECT_EQ(sheet(1), QStringLiteral("10 | - | Strike (10)"));
    // undoNumber stays at 0 or above while there is a step to take back, so this walks back
    // through all ten knock-downs.
    while (table->undoNumber >= 0)
        table->undo();
    EXPECT_EQ(sheet(1), QStringLiteral("0 | - | 0"));
}

TEST_F(BowlingGameTest, ActionsDuringAFrameEndMeetItEnded)
{
    // Runs the same actions with or without animations and returns the end state as one string.
    // The piles are part of it, so both runs have to get the same shuffle for the strings to
    // match.
    const auto play = [this](bool animations) {
        dealBowling();
        knockWithSpades(1);
        engine->showAnimations = animations;
        emit button("nextFrameButton")->clicked();
        if (animations) {
            // Stops part-way through the gather; the check that follows makes sure cards have
            // begun to reach the stock, so the undo really does come in the middle.
            driver->advance(60);
            EXPECT_GT(driver->stock()->getPlaceholder(0).length(), 0) << "gathering";
        }
        engine->undo();
        engine->redo();
        emit button("rollBallButton")->clicked();
        driver->settle();
        EXPECT_EQ(driver->invariantViolations(), QString());
        return QStringList{driver->piles(), buttons(), QString::number(engine->moves), QString::number(engine->undoNumber)}
            .join(QLatin1Char('\n'));
    };
    const QString fast = play(true);
    EXPECT_EQ(fast, play(false)) << "the frame end is over before the undo, the redo and the roll act";
}

TEST_F(BowlingGameTest, RandomPlayWithTheButtons)
{
    for (int seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        RandomPlay randomPlay(seed * 7 + 3);
        auto *table = new BowlingController;
        table->showAnimations = seed % 2 == 1;
        adopt(table);
        // The extra actions emit the click without settling, so a button can also be pressed while
        // cards are moving.
        randomPlay.extraActions = {{QStringLiteral("roll ball"), [this] { emit button("rollBallButton")->clicked(); }},
                                   {QStringLiteral("next frame"), [this] { emit button("nextFrameButton")->clicked(); }}};
        randomPlay.play(*driver, 400, QStringLiteral("bowling"));
        // A fatal failure inside play returns from play alone; without this check the next seed
        // would be played on top of it.
        if (HasFatalFailure())
            return;
    }
}

// A run of frames with the score expected for each, separated by spaces, and the total of the
// game.
struct Frames
{
    const char *name;
    QList<FrameScore> frames;
    const char *scores;
    int total;
};

// The total can be less than the sum of the scores, since bonus frames are scored but left out of
// it: twelve strikes sum to 330 and total 300. A frame in play on its first ball carries the type
// STRIKE, even with 0 pins down.
TEST(FrameScoreTest, StrikesAndSparesTakeTheBallsThatFollow)
{
    const FrameScore spare = frame(FrameScore::SPARE, {4, 6});
    for (const Frames &row : {
             Frames{"open frames", {open(3, 4), open(0, 9)}, "7 9", 16},
             Frames{"a spare takes the next ball", {spare, open(5, 2)}, "15 7", 22},
             Frames{"a strike takes the next two", {X, open(5, 2)}, "17 7", 24},
             Frames{"two strikes take the first ball after", {X, X, open(5, 2)}, "25 17 7", 49},
             Frames{"a strike before a spare", {X, spare, open(3, 0)}, "20 13 3", 36},
             Frames{"the frame in play adds to those before it", {X, X, frame(FrameScore::STRIKE, {0})}, "20 10 0", 30},
             Frames{"twelve strikes",
                    QList<FrameScore>(12, X),
                    "30 30 30 30 30 30 30 30 30 30 20 10",
                    300},
             Frames{"a spare in the tenth with its bonus frame",
                    {open(0, 0), open(0, 0), open(0, 0), open(0, 0), open(0, 0), open(0, 0), open(0, 0), open(0, 0),
                     open(0, 0), spare, frame(FrameScore::STRIKE, {10})},
                    "0 0 0 0 0 0 0 0 0 20 10",
                    20},
         }) {
        SCOPED_TRACE(row.name);
        // scoreFrames writes the scores into the list it is given, and the row is const, so it
        // works on a copy.
        QList<FrameScore> frames = row.frames;
        FrameScore::scoreFrames(frames);
        QStringList scores;
        for (const FrameScore &each : frames)
            scores << QString::number(each.score);
        EXPECT_EQ(scores.join(QLatin1Char(' ')), QString::fromLatin1(row.scores));
        EXPECT_EQ(FrameScore::total(frames, BowlingController::bowlingTotalFrames), row.total);
    }
}

// The index is that of the frame just ended, counted from zero. After 8 the tenth is due in any
// case; after 9 a strike or a spare earns another; after 10 both bonus-earning frames must be
// strikes; after 11 nothing follows.
TEST(FrameScoreTest, BonusFramesFollowTheTenthAfterAStrikeOrASpare)
{
    const QList<FrameScore> nine(9, open(1, 1));
    const FrameScore spare = frame(FrameScore::SPARE, {4, 6});
    EXPECT_TRUE(FrameScore::anotherFrameFollows(nine, 8));
    EXPECT_FALSE(FrameScore::anotherFrameFollows(nine + QList{open(1, 1)}, 9));
    EXPECT_TRUE(FrameScore::anotherFrameFollows(nine + QList{spare}, 9));
    EXPECT_TRUE(FrameScore::anotherFrameFollows(nine + QList{X}, 9));
    EXPECT_FALSE(FrameScore::anotherFrameFollows(nine + QList{spare, X}, 10));
    EXPECT_FALSE(FrameScore::anotherFrameFollows(nine + QList{X, open(1, 1)}, 10));
    EXPECT_TRUE(FrameScore::anotherFrameFollows(nine + QList{X, X}, 10));
    EXPECT_FALSE(FrameScore::anotherFrameFollows(nine + QList{X, X, X}, 11));
}

TEST(FrameScoreTest, TheSheetMarksAStrikeOrASpareOnceAFrameFollowsOrItsTenPinsAreDown)
{
    // A first ball still in play has the type STRIKE with fewer than ten pins, so the type alone
    // cannot decide the text. With true, the frame is the latest one and shows "7" until its score
    // reaches ten; with false, another frame follows and the mark is shown with its bonus, as in
    // "Strike (17)".
    FrameScore strike = frame(FrameScore::STRIKE, {7});
    strike.score = 7;
    EXPECT_EQ(strike.pointsText(true), QStringLiteral("7")) << "a first ball in play";
    strike.score = 10;
    EXPECT_EQ(strike.pointsText(true), QStringLiteral("Strike (10)"));
    strike.score = 17;
    EXPECT_EQ(strike.pointsText(false), QStringLiteral("Strike (17)"));
    FrameScore spare = frame(FrameScore::SPARE, {4, 6});
    spare.score = 10;
    EXPECT_EQ(spare.pointsText(true), QStringLiteral("Spare (10)"));
    FrameScore closed = open(9, 1);
    closed.score = 10;
    EXPECT_EQ(closed.pointsText(false), QStringLiteral("10")) << "an open frame shows the bare number";
}

} // namespace
