/*
 * Checks how a card is placed, moved, flipped, drawn and made to glow, and when it sends
 * finishedMoving. The tests set switches on the owner, such as showAnimations, act on the card,
 * then step the TimerService by hand, so that positions and counts can be read between two ticks.
 * Card::NUMBER_OF_CARDS_MOVING() is one count shared by all cards and must be back at 0 once moves
 * and flips have ended.
 */
#include "support/CardLibraryFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardFaceDisplay.h"
#include "cardLibrary/CardFlipView.h"
#include "cardLibrary/HighlightGlow.h"
#include "library/display/CardDeckArt.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace {

class CardTest : public CardLibraryFixture
{
protected:
    void advance(int ms) { TimerService::instance().advance(ms); }
};

// The card as drawn on a transparent table, one card's size.
QImage drawn(QGraphicsScene &scene)
{
    QImage image(Card::WIDTH, Card::HEIGHT, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, stray alpha would count as part of
    // the card.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    return image;
}

// Mean difference per channel of two images of one size.
double difference(const QImage &a, const QImage &b)
{
    // Alpha is left out, and the sum is divided by three channels per pixel: images that differ by
    // 30 in red alone, everywhere, give 10.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(CardTest, AceHighCardShowsTheAceFace)
{
    Card *ace = card("#AH");
    Card *aceHigh = new Card(14, QStringLiteral("Heart"), QStringLiteral("r"), &owner, table);
    auto *face = qobject_cast<CardFaceDisplay *>(aceHigh->flipView()->face());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->elementId(), qobject_cast<CardFaceDisplay *>(ace->flipView()->face())->elementId());
    EXPECT_TRUE(aceHigh->showingBack());
    EXPECT_TRUE(aceHigh->flipView()->back()->isVisible());
    EXPECT_FALSE(aceHigh->flipView()->face()->isVisible());
}

// The return value tells the caller whether the arrival is left to it: true when the last argument
// held the signal back, false when the card sent it or had nothing to send.
TEST_F(CardTest, PlacementWithoutAnimations)
{
    Card *c = card("5H");
    QSignalSpy finished(c, &Card::finishedMoving);

    EXPECT_FALSE(c->moveCardToPosition(40, 30));
    EXPECT_EQ(c->pos(), QPointF(40, 30));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{"CardMoveSound"});

    EXPECT_TRUE(c->moveCardToPosition(10, 10, true, false, false)) << "the caller sends the notice";
    EXPECT_EQ(finished.count(), 1);

    SoundPlayer::instance().clearPlayed();
    EXPECT_FALSE(c->moveCardToPosition(10, 10));
    EXPECT_EQ(finished.count(), 1) << "a move to where the card is sends nothing";
    EXPECT_TRUE(SoundPlayer::instance().played().isEmpty());

    owner.foundationSound = true;
    c->moveCardToPosition(0, 0);
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{"CardMoveToFinalSlotsSound"});
    owner.playSounds = false;
    SoundPlayer::instance().clearPlayed();
    c->moveCardToPosition(5, 5);
    EXPECT_TRUE(SoundPlayer::instance().played().isEmpty());
}

// With a speed of 10, x has the longer way and goes 100 / 10 = 10 a step, while y gets floor(35 /
// 10) = 3. One step at the call and eight ticks of 10 ms make nine steps, (90, 27). A tenth like
// them would end at y = 30, so the last step has to set the target itself.
TEST_F(CardTest, AnimatedMoveStepsInWholeUnitsAndLandsExactly)
{
    owner.showAnimations = true;
    Card *c = card("5H");
    QSignalSpy finished(c, &Card::finishedMoving);
    c->moveCardToPosition(100, 35);
    EXPECT_EQ(c->pos(), QPointF(10, 3)) << "the first step is taken at once";
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 1);
    EXPECT_TRUE(c->moving());
    advance(80);
    EXPECT_EQ(c->pos(), QPointF(90, 27));
    EXPECT_EQ(finished.count(), 0);
    advance(10);
    EXPECT_EQ(c->pos(), QPointF(100, 35));
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_EQ(finished.count(), 1);
}

struct FirstStepCase
{
    const char *name;
    QPointF target;
    int speed;
    QPointF firstStep;
    bool arrivesAtOnce;
};

class CardFirstStepTest : public CardTest, public ::testing::WithParamInterface<FirstStepCase>
{
};

TEST_P(CardFirstStepTest, StepsFollowTheMajorAxis)
{
    const FirstStepCase &row = GetParam();
    owner.showAnimations = true;
    owner.cardMoveSpeed = row.speed;
    Card *c = card("5H");
    QSignalSpy finished(c, &Card::finishedMoving);
    c->moveCardToPosition(row.target.x(), row.target.y());
    EXPECT_EQ(c->pos(), row.firstStep);
    EXPECT_EQ(finished.count(), row.arrivesAtOnce ? 1 : 0);
    // The longest row takes 20 steps of 10 ms, so all have landed by now. A card that arrived at
    // once must not report a second time.
    TimerService::instance().advance(1000);
    EXPECT_EQ(c->pos(), row.target);
    EXPECT_EQ(finished.count(), 1);
}

// In {100, 5}, floor(5 / 10) = 0 would leave y behind, so y goes its whole way in the first step.
// In {6, 2}, 6 / 10 gives a step of 0 and the card lands at once. Speed -7 counts as 4, hence -100
// / 4 = -25.
INSTANTIATE_TEST_SUITE_P(
    Moves, CardFirstStepTest,
    ::testing::Values(
        // a tie takes y as the major axis: 55 / 10 → 5 a step over 11 steps, x gets floor(-55 / 11)
        FirstStepCase{"TieTakesY", {-55, 55}, 10, {-5, 5}, false},
        FirstStepCase{"ZeroMinorStepJumps", {100, 5}, 10, {10, 5}, false},
        FirstStepCase{"ShortMoveLeftArrivesAtOnce", {-3, 0}, 10, {-3, 0}, true},
        FirstStepCase{"ShortMoveRightArrivesAtOnce", {6, 2}, 10, {6, 2}, true},
        // speeds outside 4 to 20 are clamped: 0 would divide by zero, a huge one never land
        FirstStepCase{"SpeedZeroClampedToFour", {100, 0}, 0, {25, 0}, false},
        FirstStepCase{"SpeedHugeClampedToTwenty", {100, 0}, 100000, {5, 0}, false},
        FirstStepCase{"NegativeSpeedClamped", {-100, 0}, -7, {-25, 0}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The last argument holds the signal back just for an arrival within the call. (4, 4) is nearer
// than one step, so the call returns true; 200 needs ticks, so it returns false and the landing
// sends the signal later.
TEST_F(CardTest, AnimatedMoveWithoutDispatchReportsArrivalToTheCaller)
{
    owner.showAnimations = true;
    Card *c = card("5H");
    QSignalSpy finished(c, &Card::finishedMoving);
    EXPECT_TRUE(c->moveCardToPosition(4, 4, true, false, false));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_FALSE(c->moveCardToPosition(200, 4, true, false, false)) << "not there yet";
    TimerService::instance().advance(500);
    EXPECT_EQ(finished.count(), 1) << "ticks always send the notice";
}

// A redirected card is still one moving card, so the count stays at 1. Sending it to the position
// it has in flight stops it: the count and moving() drop within the call, without a tick.
TEST_F(CardTest, RedirectedMoveCountsOnceAndAStopAtThePositionEndsIt)
{
    owner.showAnimations = true;
    Card *c = card("5H");
    QSignalSpy finished(c, &Card::finishedMoving);
    c->moveCardToPosition(200, 0);
    advance(30);
    SoundPlayer::instance().clearPlayed();
    c->moveCardToPosition(0, 300);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 1);
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{"CardMoveSound"});
    advance(20);
    c->moveCardToPosition(c->x(), c->y());
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_FALSE(c->moving());
    advance(500);
    EXPECT_EQ(finished.count(), 0) << "a stopped move sends no notice";

    c->moveCardToPosition(300, 300);
    owner.showAnimations = false;
    c->moveCardToPosition(10, 10);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0) << "a placement at once ends a running move";
}

// The calls to advance add up: 170 ms is 8 ticks, 340 ms is 17, and 360 ms brings the 18th and
// last, which sends the signal.
TEST_F(CardTest, FlipWithAndWithoutAnimations)
{
    Card *c = card("#7C");
    QSignalSpy finished(c, &Card::finishedMoving);
    c->turnover();
    EXPECT_FALSE(c->showingBack());
    EXPECT_TRUE(c->flipView()->face()->isVisible());
    EXPECT_EQ(finished.count(), 0) << "a flip without animations sends nothing";
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);

    owner.showAnimations = true;
    c->turnover();
    EXPECT_TRUE(c->showingBack()) << "the new side reads at once";
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 1);
    advance(170);
    EXPECT_NE(c->flipView()->transform(), QTransform()) << "turning about the vertical axis";
    advance(170);
    EXPECT_EQ(finished.count(), 0);
    advance(20);
    EXPECT_EQ(finished.count(), 1) << "18 ticks of 20 ms";
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_TRUE(c->flipView()->back()->isVisible());
    EXPECT_FALSE(c->flipView()->face()->isVisible());

    c->moveCardToPosition(300, 0);
    c->turnover();
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 2) << "a move and a flip count apart";
    advance(400);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
}

// A turning card is its side squeezed to the cosine of the angle about the
// card's centre line, and the face reads as it does at rest, never mirrored.
TEST_F(CardTest, ATurningCardIsDrawnSqueezedAboutItsCentreLine)
{
    if (!CardDeckArt::instance().isAvailable())
        GTEST_SKIP() << "no card deck on this machine";
    Card *c = card("#KS");
    QGraphicsScene scene;
    // addItem makes the scene the table's owner, and a scene deletes its items when destroyed, so
    // the table has to be taken out again before the scene goes out of scope.
    scene.addItem(table);
    const QImage face = CardDeckArt::instance().image(CardDeckArt::faceElementId(13, QStringLiteral("Spade"))).copy();
    struct Turn
    {
        qreal degrees;
        bool faceShows;
    };
    // No row uses 90 degrees, where the cosine is 0 and the card has no width to measure. Below
    // that the back shows, above it the face.
    for (const Turn turn : {Turn{0, false}, Turn{50, false}, Turn{80, false}, Turn{110, true}, Turn{140, true},
                            Turn{180, true}}) {
        SCOPED_TRACE(turn.degrees);
        c->flipView()->setRotationY(turn.degrees);
        EXPECT_EQ(c->flipView()->faceTowardsViewer(), turn.faceShows);
        const QImage image = drawn(scene);
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qAlpha(image.pixel(x, y)) > 0) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0) << "something is drawn";
        // The cosine is negative past 90 degrees, hence the absolute value: 110 degrees leaves
        // about 0.34 of the card's width.
        const qreal width = Card::WIDTH * std::abs(std::cos(qDegreesToRadians(turn.degrees)));
        EXPECT_NEAR(last - first + 1, width, 1.5);
        EXPECT_NEAR((first + last + 1) / 2.0, Card::WIDTH / 2.0, 1.5);
        if (turn.faceShows) {
            // Stretching a narrow strip loses detail, so it can't equal the face exactly. It is
            // enough that it comes closer to the face than to the face's mirror image.
            const QImage unsqueezed = image.copy(first, 0, last - first + 1, Card::HEIGHT)
                                          .scaled(Card::WIDTH, Card::HEIGHT, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
            EXPECT_LT(difference(unsqueezed, face), difference(unsqueezed, face.mirrored(true, false)));
        }
    }
    scene.removeItem(table); // the fixture deletes the table
}

// The mover counts twice, for its move and its flip, and the flipper once, which makes 3. Deleting
// a card has to give back its counts and end its timers, or the total would stay too high for
// good.
TEST_F(CardTest, DroppingMovingCardsLowersTheCount)
{
    owner.showAnimations = true;
    Card *mover = card("5H");
    Card *flipper = card("6H");
    mover->moveCardToPosition(500, 500);
    mover->turnover();
    flipper->turnover();
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 3);
    QSignalSpy finished(mover, &Card::finishedMoving);
    delete mover;
    delete flipper;
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_FALSE(TimerService::instance().hasPendingTimers());
}

// Hiding takes one fade step at the call and one per 10 ms: after 90 ms ten of eleven are done and
// a colour is still set; after 100 ms the colour is invalid, which means no glow.
TEST_F(CardTest, GlowsFadeInElevenStepsAndReplaceEachOther)
{
    Card *c = card("5H");
    c->hideHighlight();
    EXPECT_FALSE(c->glow()->shownColour().isValid()) << "nothing to hide";

    c->showHighlight();
    EXPECT_EQ(c->glow()->shownColour(), QColor(0x00, 0xCC, 0xFF));
    c->showSelectedHighlight();
    EXPECT_EQ(c->glow()->shownColour(), QColor(0xFF, 0x66, 0x00)) << "one glow at a time";

    c->hideHighlight();
    EXPECT_LT(c->glow()->shownColour().alphaF(), 1);
    advance(90);
    EXPECT_TRUE(c->glow()->shownColour().isValid());
    advance(10);
    EXPECT_FALSE(c->glow()->shownColour().isValid()) << "the first step at once and ten more";
    EXPECT_EQ(c->graphicsEffect(), nullptr);

    // Showing the glow again in mid-fade has to cancel the fade, or its remaining steps would wipe
    // out the new glow.
    c->showHighlight();
    c->hideHighlight();
    advance(30);
    c->showHighlight();
    EXPECT_FALSE(c->glow()->fading());
    EXPECT_EQ(c->glow()->shownColour().alphaF(), 1);
}

} // namespace
