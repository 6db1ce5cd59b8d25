/*
 * Checks timers, single shots and the frame clock against simulated time, and the random source
 * against a fixed seed. A test moves TimerService forward with advance(), and the callbacks that
 * fall due run inside that call. The service and the clock are shared instances, so the time
 * reached by one test carries over to the next.
 */
#include "library/utils/FrameClock.h"
#include "library/utils/Random.h"
#include "library/utils/Timer.h"
#include "library/utils/TimerService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TimerServiceTest, TimersFireInTimeOrderOnlyWhenTimeIsAdvanced)
{
    TimerService &service = TimerService::instance();
    QStringList fired;
    // Earlier tests may already have advanced the shared service, so times are taken relative to
    // this start.
    const qint64 origin = service.now();
    Timer slow(30, 2), fast(10, 3);
    QObject::connect(&slow, &Timer::timer, [&] { fired << QStringLiteral("slow@%1").arg(service.now() - origin); });
    QObject::connect(&fast, &Timer::timer, [&] { fired << QStringLiteral("fast@%1").arg(service.now() - origin); });
    QSignalSpy fastDone(&fast, &Timer::timerComplete);
    slow.start();
    fast.start();
    EXPECT_TRUE(fired.isEmpty());
    service.advance(60);
    // At 30 both fall due; the slow one was armed first (at 0, the fast one at 20).
    EXPECT_EQ(fired, (QStringList{"fast@10", "fast@20", "slow@30", "fast@30", "slow@60"}));
    EXPECT_EQ(fastDone.count(), 1);
    EXPECT_FALSE(fast.running());
    EXPECT_EQ(fast.currentCount(), 3);
}

TEST(TimerServiceTest, StopAndDestroyCancel)
{
    TimerService &service = TimerService::instance();
    int ticks = 0;
    {
        Timer timer(10);
        QObject::connect(&timer, &Timer::timer, [&] {
            // Stops the timer from within its own tick: ten intervals of 10 fit into the 100, yet
            // the count stays at 2.
            if (++ticks == 2)
                timer.stop();
        });
        timer.start();
        service.advance(100);
        EXPECT_EQ(ticks, 2);
        // Still armed when the scope ends, so the destructor has to withdraw it or the next
        // advance would raise the count.
        timer.start();
    }
    service.advance(100);
    EXPECT_EQ(ticks, 2) << "a destroyed timer never fires";
    EXPECT_FALSE(service.hasPendingTimers());
}

TEST(TimerServiceTest, SingleShotDiesWithItsContext)
{
    int runs = 0;
    auto *context = new QObject;
    Timer::singleShot(5, context, [&] { ++runs; });
    Timer::singleShot(5, context, [&] { ++runs; });
    TimerService::instance().advance(5);
    EXPECT_EQ(runs, 2);
    Timer::singleShot(5, context, [&] { ++runs; });
    // The third shot is still pending here, and its callback must go with the context.
    delete context;
    TimerService::instance().advance(100);
    EXPECT_EQ(runs, 2);
}

TEST(FrameClockTest, RunsAtSixtyHertzOnlyWhileSomeoneListens)
{
    FrameClock &clock = FrameClock::instance();
    EXPECT_FALSE(clock.running());
    int frames = 0;
    // Connecting is what starts the clock and disconnecting stops it, so the handle is kept.
    auto connection = QObject::connect(&clock, &FrameClock::enterFrame, [&] { ++frames; });
    EXPECT_TRUE(clock.running());
    TimerService::instance().advance(1000);
    EXPECT_EQ(frames, 60);
    QObject::disconnect(connection);
    EXPECT_FALSE(clock.running());
    TimerService::instance().advance(1000);
    EXPECT_EQ(frames, 60);
}

TEST(RandomTest, RangesHoldAndASeedRepeats)
{
    Random::setup(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        int value = Random::randomInt(0, 5);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 5);
        first.push_back(value);
        double unit = Random::random();
        EXPECT_GE(unit, 0);
        EXPECT_LT(unit, 1);
    }
    Random::setup(42);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Random::randomInt(0, 5), first[i]);
        // The value is discarded, but the draw keeps the calls in the order of the first pass, so
        // the integers line up even if both functions draw from one sequence.
        Random::random();
    }
    // The upper bound is excluded, so five different values mean that each of 0 to 4 came up.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
}

} // namespace
