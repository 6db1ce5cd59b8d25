/*
 * Checks drag scrolling by sending pointer events to a graphics scene and stepping the shared
 * frame clock by hand. A drag moves the content and adds 0.4 of the pointer's step to a velocity;
 * after the release, frames multiply that velocity by 0.93 and add it to the content's y, rounded
 * down. Events and frames are separate here, so a test decides exactly how many frames pass
 * between a press, a move and a release. Expected positions are therefore exact whole numbers.
 */
#include "library/controls/IPhoneScroll.h"
#include "library/display/ViewRectClip.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"
#include "support/SceneInput.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A content 400 high in a view 100 high, so its y runs from 0 down to −300.
class IPhoneScrollTest : public ::testing::Test
{
protected:
    IPhoneScrollTest()
    {
        view = AdvancedClip::create<ViewRectClip>();
        view->setViewRect(QRectF(0, 0, 300, 100));
        scene.addItem(view);
        content = AdvancedClip::create<AdvancedClip>();
        content->setActualSize(300, 400);
        content->setParentItem(view);
        row = AdvancedClip::create<AdvancedClip>();
        row->setActualSize(300, 30);
        row->setParentItem(content);
        scroller = std::make_unique<IPhoneScroll>(content, &scene);
        // With 0 here the range is the view's height less the content's: 100 − 400 = −300.
        scroller->setCanvasHeight(0);
    }

    // Drags by dy from a point in the view and lets go.
    void fling(qreal dy, qreal fromY = 40)
    {
        // No frame runs between these events, so the velocity is not halved before the release: a
        // dy of 25 leaves 25 × 0.4 = 10. The default start of 40 lies over the content wherever it
        // stands in its range.
        input.press(QPointF(150, fromY));
        input.moveTo(QPointF(150, fromY + dy));
        input.release(QPointF(150, fromY + dy));
    }

    // The content's move on each of the next frames.
    QList<qreal> stepFrames(int frames)
    {
        QList<qreal> moves;
        for (int i = 0; i < frames; ++i) {
            const qreal before = content->y();
            FrameClock::instance().stepFrame();
            moves << content->y() - before;
        }
        return moves;
    }

    // The scene owns the view, and through it the content and the row. The scroller is declared
    // last, so it is destroyed before the scene deletes the content it was given.
    QGraphicsScene scene;
    SceneInput input{scene};
    ViewRectClip *view;
    AdvancedClip *content;
    AdvancedClip *row;
    std::unique_ptr<IPhoneScroll> scroller;
};

TEST_F(IPhoneScrollTest, PositionIsAShareOfTheRange)
{
    EXPECT_EQ(scroller->range(), -300);
    scroller->setPercPosition(0.5);
    EXPECT_EQ(content->y(), -150);
    scroller->setPercPosition(1.0 / 7);
    EXPECT_EQ(content->y(), -43) << "floor(-42.86): positions are whole units";
    EXPECT_NEAR(scroller->percPosition(), 43.0 / 300, 1e-12);
    // Shrinking the content to the view's height makes the range 100 − 100 = 0, which the share
    // cannot be divided by.
    content->setHeight(100);
    EXPECT_EQ(scroller->percPosition(), 0) << "a range of 0 reads as the top";
}

TEST_F(IPhoneScrollTest, TheContentFollowsTheFingerButNotPastEitherEnd)
{
    QSignalSpy scrolled(scroller.get(), &IPhoneScroll::scrolledContent);
    content->setY(-100);
    input.press(QPointF(150, 50));
    input.moveTo(QPointF(150, 30.5));
    EXPECT_EQ(content->y(), -120) << "floor(-100 - 19.5)";
    EXPECT_NEAR(scroller->velocity(), -7.8, 1e-9);
    input.moveTo(QPointF(150, 500));
    EXPECT_EQ(content->y(), 0) << "held at the top";
    input.moveTo(QPointF(150, -1000));
    EXPECT_EQ(content->y(), -300) << "held at the bottom";
    EXPECT_NEAR(scroller->velocity(), (-19.5 + 469.5 - 1500) * IPhoneScroll::SPEED_SPRINGNESS, 1e-9)
        << "the velocity grows with the pointer, clamped or not";
    // One signal for each of the three moves, even where the content was clamped; setY() and the
    // press add none.
    EXPECT_EQ(scrolled.count(), 3);
    input.release(QPointF(150, -1000));
    EXPECT_FALSE(scroller->mouseDown());
}

TEST_F(IPhoneScrollTest, WhileHeldTheVelocityHalvesEachFrameAndNothingCoasts)
{
    content->setY(-100);
    input.press(QPointF(150, 50));
    input.moveTo(QPointF(150, 75));
    ASSERT_DOUBLE_EQ(scroller->velocity(), 10);
    // The velocity goes 10, 5, 2.5, 1.25 while the content stays at −75, so a finger that rests
    // before lifting leaves little to coast on.
    EXPECT_EQ(stepFrames(3), (QList<qreal>{0, 0, 0}));
    EXPECT_DOUBLE_EQ(scroller->velocity(), 1.25);
    input.release(QPointF(150, 75));
    EXPECT_EQ(stepFrames(1), QList<qreal>{1}) << "floor(-75 + 1.1625): only the last moves carry a fling";
}

TEST_F(IPhoneScrollTest, AFlingDecaysFrameByFrameUntilBelowAFifthOfAUnit)
{
    content->setY(-200);
    fling(25); // velocity 10, content at −175
    ASSERT_EQ(content->y(), -175);
    QList<qreal> moves = stepFrames(80);
    EXPECT_EQ(moves.mid(0, 4), (QList<qreal>{9, 8, 8, 7})) << "y: -175, -166, -158, -150, -143";
    // Repeats the decay from 10 to find the last moving frame: after 53 frames the velocity is
    // about 0.214, after 54 about 0.199, which is under 0.2.
    double velocity = 10;
    int framesMoving = 0;
    while (std::abs(velocity *= IPhoneScroll::DECAY) >= IPhoneScroll::STOP_SPEED)
        ++framesMoving;
    EXPECT_EQ(moves.mid(framesMoving), QList<qreal>(80 - framesMoving, 0)) << "at rest once below 0.2";
    EXPECT_LT(std::abs(scroller->velocity()), IPhoneScroll::STOP_SPEED);

    // Going up, the floor rounds away from zero: a slow fling still creeps a unit a frame.
    content->setY(-100);
    // The drag itself lands on floor(−102.5) = −103; the first frame then gives floor(−103 − 0.93)
    // = −104. Going down, a velocity under 1 would move nothing, since floor(−103 + 0.93) is −103.
    fling(-2.5); // velocity −1
    EXPECT_EQ(stepFrames(3), (QList<qreal>{-1, -1, -1}));
}

TEST_F(IPhoneScrollTest, AFastFlingShowsOneFramePastTheTopThenSnapsThere)
{
    QSignalSpy scrolled(scroller.get(), &IPhoneScroll::scrolledContent);
    content->setY(-5);
    fling(25);
    ASSERT_EQ(content->y(), 0);
    // The drag was clamped at 0 but kept its velocity of 10, so the first frame gives floor(0 +
    // 9.3) = 9. The clamp for coasting comes a frame later.
    EXPECT_EQ(stepFrames(1), QList<qreal>{9}) << "past the top for one frame";
    scrolled.clear();
    EXPECT_EQ(stepFrames(1), QList<qreal>{-9});
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(scroller->velocity(), 0);
    EXPECT_EQ(scrolled.count(), 1);

    content->setY(-295);
    fling(-25);
    // The first frame reaches floor(−300 − 9.3) = −310, the second returns to −300.
    stepFrames(2);
    EXPECT_EQ(content->y(), -300) << "and at the bottom the same";
    EXPECT_EQ(scroller->velocity(), 0);
}

TEST_F(IPhoneScrollTest, OnlyPressesThatLandOnTheContentTakeHold)
{
    input.press(QPointF(150, 10)); // on the row, a child of the content
    EXPECT_TRUE(scroller->mouseDown());
    input.release(QPointF(150, 10));

    // Something laid over the content (a dialog's backdrop) keeps the press to itself.
    auto *cover = AdvancedClip::create<AdvancedClip>();
    // The cover ends at y 50, so it takes the presses at 10 but not the later one at 70, which
    // tests the hidden content alone.
    cover->setActualSize(300, 50);
    cover->setZValue(1);
    scene.addItem(cover);
    input.press(QPointF(150, 10));
    EXPECT_FALSE(scroller->mouseDown());
    input.release(QPointF(150, 10));

    input.press(QPointF(150, 150)); // below the view: the content is clipped away there
    EXPECT_FALSE(scroller->mouseDown());
    input.release(QPointF(150, 150));

    content->setVisible(false);
    input.press(QPointF(150, 70));
    EXPECT_FALSE(scroller->mouseDown());
}

TEST_F(IPhoneScrollTest, ContentNoTallerThanTheViewIsNotDragged)
{
    content->setHeight(100);
    QSignalSpy scrolled(scroller.get(), &IPhoneScroll::scrolledContent);
    fling(40);
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(scrolled.count(), 0);
}

TEST_F(IPhoneScrollTest, TheFrameClockRunsOnlyWhileTheContentIsHeldOrCoasts)
{
    // The clock is a single shared instance, so this also needs every earlier user of it in the
    // process to have let go.
    EXPECT_FALSE(FrameClock::instance().running()) << "a list at rest costs no frames";
    content->setY(-200);
    input.press(QPointF(150, 50));
    EXPECT_TRUE(FrameClock::instance().running());
    input.moveTo(QPointF(150, 75));
    input.release(QPointF(150, 75));
    EXPECT_TRUE(FrameClock::instance().running()) << "coasting";
    // Coasting from 10 takes 54 frames to fall below 0.2, so the time advanced has to cover at
    // least that many.
    TimerService::instance().advance(3000);
    EXPECT_LT(std::abs(scroller->velocity()), IPhoneScroll::STOP_SPEED);
    EXPECT_FALSE(FrameClock::instance().running()) << "at rest again";
}

TEST_F(IPhoneScrollTest, StopAndReleaseEndTheFrameSteps)
{
    content->setY(-100);
    fling(25);
    scroller->stop();
    EXPECT_EQ(scroller->velocity(), 0);
    EXPECT_EQ(stepFrames(2), (QList<qreal>{0, 0}));
    // Set before release(), so that the refused press below is owed to release() and not to the
    // earlier stop().
    scroller->setStarted(true);
    scroller->release();
    EXPECT_EQ(scroller->myScrollElement(), nullptr);
    input.press(QPointF(150, 50));
    EXPECT_FALSE(scroller->mouseDown());
}

} // namespace
