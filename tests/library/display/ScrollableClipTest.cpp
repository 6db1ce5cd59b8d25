#include "controls/IPhoneScroll.h"
#include "library/display/ScrollBarDisplay.h"
#include "library/display/ScrollableClip.h"
#include "library/display/ViewRectClip.h"
#include "library/utils/TimerService.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A pane over a content 600 high in a view 200 high: the handle (48 high)
// travels 152 units while the content travels 400.
class ScrollableClipTest : public ::testing::Test
{
protected:
    ScrollableClipTest()
    {
        view = AdvancedClip::create<ViewRectClip>();
        view->setViewRect(QRectF(0, 0, 573, VIEW));
        scene.addItem(view);
        content = AdvancedClip::create<AdvancedClip>();
        content->setActualSize(549, 600);
        pane = AdvancedClip::create<ScrollableClip>(content, &scene);
        pane->setParentItem(view);
        content->setParentItem(view);
        pane->updateScrollPaneSize(573, VIEW);
        scrolled = std::make_unique<QSignalSpy>(pane, &ScrollableClip::contentScrolled);
    }

    qreal handleY() const { return pane->scrollBar()->y(); }
    QPointF onHandle(qreal below = 10) const
    {
        return pane->scrollBar()->mapToScene(QPointF(ScrollBarDisplay::WIDTH / 2, below));
    }

    static constexpr qreal VIEW = 200;
    StylesInstalled styles;
    QGraphicsScene scene;
    SceneInput input{scene};
    ViewRectClip *view;
    AdvancedClip *content;
    ScrollableClip *pane;
    std::unique_ptr<QSignalSpy> scrolled;
};

TEST_F(ScrollableClipTest, TheBarStandsAtTheRightOfTheViewAndShowsOnlyForTallContent)
{
    EXPECT_EQ(pane->scrollBar()->x(), 573 - ScrollBarDisplay::WIDTH - 4);
    EXPECT_EQ(pane->scrollBarBackground()->x(), pane->scrollBar()->x());
    EXPECT_EQ(pane->scrollBarBackground()->height(), VIEW);
    EXPECT_EQ(pane->scrollArea(), VIEW - ScrollBarDisplay::HEIGHT);
    EXPECT_TRUE(pane->scrollBar()->isVisible());
    content->setHeight(VIEW);
    pane->contentResized();
    EXPECT_FALSE(pane->scrollBar()->isVisible());
    EXPECT_FALSE(pane->scrollBarBackground()->isVisible());
}

TEST_F(ScrollableClipTest, TheHandleFollowsADragOfTheContent)
{
    input.press(QPointF(100, 150));
    input.moveTo(QPointF(100, 50));
    EXPECT_EQ(content->y(), -100);
    EXPECT_EQ(handleY(), 38) << "a quarter of the way: 0.25 × 152";
    EXPECT_EQ(scrolled->count(), 1);
    input.release(QPointF(100, 50));
}

TEST_F(ScrollableClipTest, DraggingTheHandleScrollsOnEveryTickTillTheRelease)
{
    input.press(onHandle());
    EXPECT_EQ(scrolled->count(), 0);
    input.moveTo(onHandle() + QPointF(0, 76));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(handleY(), 76);
    EXPECT_EQ(content->y(), -200) << "half way";
    TimerService::instance().advance(3 * ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(scrolled->count(), 4) << "a handle held still still reports each tick";

    input.moveTo(onHandle() + QPointF(0, 500));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(handleY(), pane->scrollArea()) << "kept on the track";
    EXPECT_EQ(content->y(), -400);

    input.release(onHandle());
    const int afterRelease = scrolled->count();
    TimerService::instance().advance(10 * ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(scrolled->count(), afterRelease);
}

TEST_F(ScrollableClipTest, OneWheelNotchMovesTheHandleFifteenUnits)
{
    EXPECT_TRUE(input.wheel(QPointF(100, 100), -120));
    EXPECT_EQ(handleY(), 15);
    EXPECT_EQ(content->y(), -40) << "floor(15 / 152 × -400)";
    EXPECT_TRUE(input.wheel(QPointF(100, 100), 120));
    EXPECT_EQ(handleY(), 0);
    EXPECT_TRUE(input.wheel(QPointF(100, 100), 120));
    EXPECT_EQ(handleY(), 0) << "already at the top";
    EXPECT_EQ(scrolled->count(), 3) << "reported even when nothing moved";

    content->setHeight(VIEW);
    pane->contentResized();
    EXPECT_FALSE(input.wheel(QPointF(100, 100), -120)) << "no bar, no wheel: the turn goes on to what lies below";
    EXPECT_EQ(scrolled->count(), 3);
}

TEST_F(ScrollableClipTest, ContentThatShrinksIsPutBackInViewOnceItsOwnerSaysSo)
{
    pane->scroller()->setPercPosition(1);
    ASSERT_EQ(content->y(), -400);
    content->setHeight(500);
    pane->contentResized();
    EXPECT_EQ(content->y(), -300) << "its bottom at the view's bottom";
    EXPECT_EQ(handleY(), pane->scrollArea());

    content->setHeight(150);
    pane->contentResized();
    EXPECT_EQ(content->y(), 0) << "no longer taller than the view: back to the top";
    EXPECT_EQ(handleY(), 0);
    EXPECT_EQ(scrolled->count(), 0);
}

TEST_F(ScrollableClipTest, ATrackNoTallerThanItsHandleMovesNothing)
{
    pane->updateScrollPaneSize(573, ScrollBarDisplay::HEIGHT - 8);
    view->setViewRect(QRectF(0, 0, 573, ScrollBarDisplay::HEIGHT - 8));
    EXPECT_EQ(pane->scrollArea(), 0);
    input.wheel(QPointF(100, 20), -120);
    input.press(onHandle(4));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    input.release(onHandle(4));
    EXPECT_EQ(handleY(), 0);
    EXPECT_EQ(content->y(), 0);
    input.press(QPointF(100, 20));
    input.moveTo(QPointF(100, 0));
    input.release(QPointF(100, 0));
    EXPECT_EQ(handleY(), 0) << "a drag of the content leaves the handle where it is";
    EXPECT_TRUE(std::isfinite(pane->scroller()->percPosition()));
}

TEST_F(ScrollableClipTest, ScrollToTopTellsNobody)
{
    pane->scroller()->setPercPosition(0.5);
    pane->scrollToTop();
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(handleY(), 0);
    EXPECT_EQ(scrolled->count(), 0);
}

TEST_F(ScrollableClipTest, CheckSelectedItemIsOnScreenScrollsTheLeastDistance)
{
    const struct
    {
        const char *name;
        qreal startY, spanY, spanHeight, expectedY;
    } cases[] = {
        {"already in view: nothing moves", -100, 150, 40, -100},
        {"below the view: its bottom to the view's bottom", -100, 400, 40, -240},
        {"above the view: its top to the view's top", -100, 60, 40, -60},
        {"the last span: to the bottom", 0, 560, 40, -400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        content->setY(c.startY);
        scrolled->clear();
        pane->checkSelectedItemIsOnScreen(c.spanY, c.spanHeight);
        EXPECT_EQ(content->y(), c.expectedY);
        EXPECT_EQ(handleY(), -c.expectedY / 400 * pane->scrollArea());
        EXPECT_EQ(scrolled->count(), 1);
    }
}

} // namespace
