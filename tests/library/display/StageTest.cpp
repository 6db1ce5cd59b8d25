/*
 * Checks when the stage window repaints: at once for the first change after a rest, and then at
 * most once a frame for all the changes gathered meanwhile. An event filter on the viewport
 * records the painted regions, while the tests move one square, advance the timers and run the
 * event loop by hand. A change needs the event loop to reach the window, and a frame needs the
 * timers, so the helpers keep these two steps apart.
 */
#include "library/display/Stage.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The regions the window's view painted, in order.
class PaintLog : public QObject
{
public:
    std::vector<QRegion> paints;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(static_cast<QPaintEvent *>(event)->region());
        // Lets the event go on to the view; returning true would swallow it and nothing would be
        // painted.
        return false;
    }
};

class StageTest : public ::testing::Test
{
protected:
    StageTest()
    {
        stage.resize(400, 200);
        square = stage.scene()->addRect(0, 0, 10, 10, QPen(Qt::NoPen), QBrush(Qt::white));
        // A graphics view paints on its viewport, so that is where the paint events arrive. The
        // paints of the first showing are cleared below, once the window has come to rest.
        stage.viewport()->installEventFilter(&log);
        stage.show();
        deliver();
        rest();
        log.paints.clear();
    }

    // The log is declared after the stage and so destroyed before it; the filter is removed while
    // both still exist.
    ~StageTest() override { stage.viewport()->removeEventFilter(&log); }

    // What the event loop does between timer ticks: the scene's changes reach the window.
    static void deliver()
    {
        // Handling one event can post another, so a single pass might stop before the paint.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    static void frame()
    {
        TimerService::instance().advance(17);
        deliver();
    }

    // Two frames without a change: the window stops listening, and then the clock stops.
    static void rest()
    {
        // The first of the frames may still have to paint a change that was waiting; the others
        // then pass without one.
        frame();
        frame();
        frame();
    }

    void moveTo(qreal x)
    {
        square->setPos(x, 0);
        deliver();
    }

    Stage stage;
    PaintLog log;
    QGraphicsRectItem *square = nullptr;
};

TEST_F(StageTest, TheFirstChangeAfterARestIsPaintedAtOnce)
{
    moveTo(50);
    ASSERT_EQ(log.paints.size(), 1u);
    EXPECT_TRUE(log.paints[0].contains(QPoint(55, 5))) << "where the square went";
    EXPECT_TRUE(log.paints[0].contains(QPoint(5, 5))) << "where it was";
    EXPECT_FALSE(log.paints[0].contains(QPoint(300, 150))) << "only what changed";
}

TEST_F(StageTest, ChangesWithinAFrameArePaintedOnceAtTheNextFrame)
{
    moveTo(50);
    moveTo(100);
    moveTo(150);
    EXPECT_EQ(log.paints.size(), 1u) << "the later changes wait for the frame";
    frame();
    ASSERT_EQ(log.paints.size(), 2u);
    // The later moves went from 50 to 100 and then to 150, so this one paint has to cover both
    // places, though the square no longer stands at 100.
    const QRegion &gathered = log.paints[1];
    EXPECT_TRUE(gathered.contains(QPoint(105, 5)));
    EXPECT_TRUE(gathered.contains(QPoint(155, 5)));
    EXPECT_FALSE(gathered.contains(QPoint(300, 150)));
    frame();
    EXPECT_EQ(log.paints.size(), 2u) << "a frame without changes paints nothing";
}

TEST_F(StageTest, EveryFrameWithChangesPaintsOnceAndTheClockRestsAfterwards)
{
    // The moves come at 0, 10, 20 and so on to 50 ms, more often than the frames, so some frames
    // take up two of them. A change is still waiting when the loop ends, and the rest below paints
    // it.
    for (int step = 1; step <= 6; ++step) {
        moveTo(10 * step); // the cards' 10 ms ticks
        TimerService::instance().advance(10);
        deliver();
    }
    // 60 ms of changes: the first painted at once, then one paint per frame that had some.
    EXPECT_EQ(log.paints.size(), 4u);
    rest();
    EXPECT_EQ(log.paints.size(), 5u) << "the last changes are painted at the next frame";
    EXPECT_FALSE(FrameClock::instance().running());
    EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "an idle window costs no processor time";

    moveTo(200);
    EXPECT_EQ(log.paints.size(), 6u) << "after a rest, at once again";
    rest();
}

} // namespace
