#include "support/CardLibraryFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardFaceDisplay.h"
#include "cardLibrary/CardFlipView.h"
#include "cardLibrary/HighlightGlow.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QSignalSpy>

namespace {

class CardTest : public CardLibraryFixture
{
protected:
    void advance(int ms) { TimerService::instance().advance(ms); }
};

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
    TimerService::instance().advance(1000);
    EXPECT_EQ(c->pos(), row.target);
    EXPECT_EQ(finished.count(), 1);
}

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

    c->showHighlight();
    c->hideHighlight();
    advance(30);
    c->showHighlight();
    EXPECT_FALSE(c->glow()->fading());
    EXPECT_EQ(c->glow()->shownColour().alphaF(), 1);
}

} // namespace
