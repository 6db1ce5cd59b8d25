/*
 * Checks that moves and fades run to their end and report it, with TimerService advanced by hand
 * so that no test waits in real time.
 */
#include "library/display/AnimatedClip.h"
#include "library/utils/TimerService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AnimatedClipTest, MoveTweenEndsAtItsTargetAndSaysSo)
{
    std::unique_ptr<AnimatedClip> clip(AdvancedClip::create<AnimatedClip>());
    QSignalSpy stopped(clip.get(), &AnimatedClip::stoppedMoving);
    clip->startMove(100, 40);
    TimerService::instance().advance(250);
    EXPECT_GT(clip->x(), 20);
    EXPECT_LT(clip->x(), 80);
    EXPECT_EQ(stopped.count(), 0);
    // The replaced move reports nothing, so the single signal below belongs to the second one.
    clip->startMove(0, 0); // replaces the move in progress
    TimerService::instance().advance(600);
    EXPECT_EQ(clip->pos(), QPointF(0, 0));
    EXPECT_EQ(stopped.count(), 1);

    clip->startMove(30, 30);
    // Stopping does not freeze the clip midway: it jumps to the target and emits the signal at
    // once.
    clip->stopMove();
    EXPECT_EQ(clip->pos(), QPointF(30, 30));
    EXPECT_EQ(stopped.count(), 2);
}

TEST(AnimatedClipTest, FadesLeaveTheVisibilityAlone)
{
    std::unique_ptr<AnimatedClip> clip(AdvancedClip::create<AnimatedClip>());
    QSignalSpy done(clip.get(), &AnimatedClip::showHideComplete);
    clip->hide();
    TimerService::instance().advance(600);
    EXPECT_EQ(clip->alpha(), 0);
    // Fading changes only the alpha, so a faded-out clip still counts as visible to the scene.
    EXPECT_TRUE(clip->isVisible());
    clip->show();
    TimerService::instance().advance(600);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(done.count(), 2);
}

} // namespace
