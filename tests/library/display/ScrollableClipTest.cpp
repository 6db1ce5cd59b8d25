/*
 * Drives a scroll pane with simulated presses, drags, wheel turns and hand-advanced timers, and
 * checks where the content and the handle end up and how often contentScrolled is sent. Content
 * position and handle position are two views of one state: each input moves one of them, and the
 * tests then read both. The first fixture uses a plain tall clip as content, the second a page of
 * separate parts with gaps between them. After a change of size a test tells the pane, through
 * contentResized or updateScrollPaneSize, before it reads positions.
 */
#include "library/controls/IPhoneScroll.h"
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/ScrollBarDisplay.h"
#include "library/display/ViewRectClip.h"
#include "library/utils/FrameClock.h"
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
    // The pane is given the content and the scene first, then both go into the clipping view, and
    // only then is the pane told its size, so the bar is worked out with everything in place.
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
        // The spy comes last, so signals sent during the set-up are not counted and each test
        // starts at 0.
        scrolled = std::make_unique<QSignalSpy>(pane, &ScrollableClip::contentScrolled);
    }

    qreal handleY() const { return pane->scrollBar()->y(); }
    // Gives a scene point in the middle of the handle's width, the given distance under its top.
    // It is mapped from where the handle stands now, so a later call gives a different point once
    // the handle has moved.
    QPointF onHandle(qreal below = 10) const
    {
        return pane->scrollBar()->mapToScene(QPointF(ScrollBarDisplay::WIDTH / 2, below));
    }

    static constexpr qreal VIEW = 200;
    StylesInstalled styles;
    QGraphicsScene scene;
    // Declared after the scene it is built on, because members are initialised in the order of
    // declaration.
    SceneInput input{scene};
    // The three clips are plain pointers because the scene owns the view and the view owns its two
    // children; deleting them here would delete them twice.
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
    // The boundary case: 200 units of content in a view of 200 leave nothing to scroll, so the bar
    // and its background both go.
    content->setHeight(VIEW);
    pane->contentResized();
    EXPECT_FALSE(pane->scrollBar()->isVisible());
    EXPECT_FALSE(pane->scrollBarBackground()->isVisible());
}

TEST_F(ScrollableClipTest, TheHandleFollowsADragOfTheContent)
{
    // The pointer goes up by 100 and takes the content with it, which is 100 of its 400 units of
    // travel. The press and the single move together make one signal.
    input.press(QPointF(100, 150));
    input.moveTo(QPointF(100, 50));
    EXPECT_EQ(content->y(), -100);
    EXPECT_EQ(handleY(), 38) << "a quarter of the way: 0.25 × 152";
    EXPECT_EQ(scrolled->count(), 1);
    input.release(QPointF(100, 50));
}

TEST_F(ScrollableClipTest, DraggingTheHandleScrollsOnEveryTickTillTheRelease)
{
    // Only ticks report here: the press gives no signal, and after one tick and then three more
    // the count is 4, so the move itself added none. The handle moves 76 of its 152 units, hence
    // the content 200 of its 400.
    input.press(onHandle());
    EXPECT_EQ(scrolled->count(), 0);
    input.moveTo(onHandle() + QPointF(0, 76));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(handleY(), 76);
    EXPECT_EQ(content->y(), -200) << "half way";
    TimerService::instance().advance(3 * ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(scrolled->count(), 4) << "a handle held still still reports each tick";

    // The handle now stands at 76, so this asks for 576, far beyond the 152 the track allows;
    // handle and content must both stop at their ends.
    input.moveTo(onHandle() + QPointF(0, 500));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(handleY(), pane->scrollArea()) << "kept on the track";
    EXPECT_EQ(content->y(), -400);

    input.release(onHandle());
    // Counted after the release, so the check concerns only the ticks that follow: a timer left
    // running would add ten signals in the ten intervals below.
    const int afterRelease = scrolled->count();
    TimerService::instance().advance(10 * ScrollableClip::SCROLL_TIMER_INTERVAL);
    EXPECT_EQ(scrolled->count(), afterRelease);
}

// The distance of a notch must not depend on the sizes, so the same checks run over three pairs of
// view and content. Each round turns the wheel one notch down, a third of a notch up, then far
// past the top and far past the bottom.
TEST_F(ScrollableClipTest, AWheelNotchMovesTheContentItsStepWhateverTheViewAndTheContent)
{
    const struct
    {
        const char *name;
        qreal view, contentHeight;
    } sizes[] = {
        {"a low view over a long content", 200, 3000},
        {"a view a little lower than its content", 500, 600},
        {"a tall view", 900, 2000},
    };
    const qreal step = ScrollableClip::PAGE_WHEEL_STEP;
    for (const auto &c : sizes) {
        SCOPED_TRACE(c.name);
        // View and content get their new sizes before the pane is updated, and the pane goes to
        // the top because the round before left it at the bottom. The spy is cleared last, so it
        // counts only wheel turns.
        view->setViewRect(QRectF(0, 0, 573, c.view));
        content->setHeight(c.contentHeight);
        pane->updateScrollPaneSize(573, c.view);
        pane->scrollToTop();
        scrolled->clear();
        // The content's y at the end of its travel, a negative number: 200 - 3000 = -2800 in the
        // first round.
        const qreal bottom = c.view - c.contentHeight;
        EXPECT_TRUE(input.wheel(QPointF(100, 100), -120));
        EXPECT_EQ(content->y(), -step);
        // The share of the travel covered, times the handle's own travel. It is compared with a
        // tolerance because the pane may reach the fraction by other arithmetic.
        EXPECT_NEAR(handleY(), step / -bottom * pane->scrollArea(), 1e-9) << "the handle follows the content";
        EXPECT_TRUE(input.wheel(QPointF(100, 100), 40)) << "a third of a notch, as a fine wheel turns";
        // A part of a notch moves the content by its part of the step, rounded to a whole unit.
        EXPECT_EQ(content->y(), -step + std::round(step / 3));
        EXPECT_TRUE(input.wheel(QPointF(100, 100), 3 * 120));
        EXPECT_EQ(content->y(), 0) << "kept at the top";
        EXPECT_EQ(handleY(), 0);
        // A hundred notches must outrun the longest travel of the table, 2800 units, so the step
        // has to be more than 28 for this to reach the bottom.
        EXPECT_TRUE(input.wheel(QPointF(100, 100), -100 * 120));
        EXPECT_EQ(content->y(), bottom) << "kept at the bottom";
        EXPECT_EQ(handleY(), pane->scrollArea());
        EXPECT_EQ(scrolled->count(), 4) << "each turn reported, also one that only meets an end";
    }

    // The sizes of the last round still hold, 900 over 2000, so there are 1100 units of travel and
    // two notches of 30 do not meet the end.
    pane->setWheelStep(30);
    pane->scrollToTop();
    input.wheel(QPointF(100, 100), -2 * 120);
    EXPECT_EQ(content->y(), -60) << "a list's own step: one entry a notch";

    content->setHeight(VIEW);
    view->setViewRect(QRectF(0, 0, 573, VIEW));
    pane->updateScrollPaneSize(573, VIEW);
    scrolled->clear();
    EXPECT_FALSE(input.wheel(QPointF(100, 100), -120)) << "no bar, no wheel: the turn goes on to what lies below";
    EXPECT_EQ(scrolled->count(), 0);
}

// A content that shrinks can leave the view showing space under its last line. The new lowest
// position is the view's height less the content's: 200 - 500 = -300, so a content at -400 has to
// come down by 100.
TEST_F(ScrollableClipTest, ContentThatShrinksIsPutBackInViewOnceItsOwnerSaysSo)
{
    pane->scroller()->setPercPosition(1);
    ASSERT_EQ(content->y(), -400);
    content->setHeight(500);
    pane->contentResized();
    EXPECT_EQ(content->y(), -300) << "its bottom at the view's bottom";
    EXPECT_EQ(handleY(), pane->scrollArea());

    // Here the same sum gives 200 - 150 = 50, which would push the content down from the top; it
    // has to stay at 0 instead.
    content->setHeight(150);
    pane->contentResized();
    EXPECT_EQ(content->y(), 0) << "no longer taller than the view: back to the top";
    EXPECT_EQ(handleY(), 0);
    // Neither setting the position from code nor the corrections after a resize count as scrolling
    // by the user, so no signal was sent.
    EXPECT_EQ(scrolled->count(), 0);
}

// The track is 40 high and the handle 48, so the difference is -8 and the handle's travel must be
// held at 0. The content still has 560 units to go, which the wheel and a drag can use though the
// handle cannot show it.
TEST_F(ScrollableClipTest, ATrackNoTallerThanItsHandleMovesOnlyTheContent)
{
    pane->updateScrollPaneSize(573, ScrollBarDisplay::HEIGHT - 8);
    view->setViewRect(QRectF(0, 0, 573, ScrollBarDisplay::HEIGHT - 8));
    EXPECT_EQ(pane->scrollArea(), 0);
    input.press(onHandle(4));
    TimerService::instance().advance(ScrollableClip::SCROLL_TIMER_INTERVAL);
    input.release(onHandle(4));
    EXPECT_EQ(handleY(), 0);
    EXPECT_EQ(content->y(), 0) << "a handle with nowhere to go moves nothing";
    input.wheel(QPointF(100, 20), -120);
    EXPECT_EQ(content->y(), -ScrollableClip::PAGE_WHEEL_STEP) << "the wheel still scrolls the content";
    input.press(QPointF(100, 20));
    input.moveTo(QPointF(100, 0));
    input.release(QPointF(100, 0));
    EXPECT_EQ(handleY(), 0) << "neither a drag nor the wheel moves the handle";
    // With a travel of 0, a position worked out as handle over track would be 0 / 0, which is not
    // a finite number and would spoil each position computed from it.
    EXPECT_TRUE(std::isfinite(pane->scroller()->percPosition()));
}

TEST_F(ScrollableClipTest, ScrollToTopTellsNobody)
{
    // Half way down first, so that the return to the top is a real move and its silence means
    // something.
    pane->scroller()->setPercPosition(0.5);
    pane->scrollToTop();
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(handleY(), 0);
    EXPECT_EQ(scrolled->count(), 0);
}

// A span is given in the content's own coordinates. With the content at -100 the view shows 100 to
// 300: a span from 400 to 440 needs 440 - 200 = 240, so y becomes -240, while one from 60 to 100
// needs its top at the edge, so y becomes -60.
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
        // Sets the content behind the pane's back, so the handle does not yet agree. The call must
        // bring the handle into line and send one signal even in the first case, where the content
        // stays: 100 / 400 × 152 = 38.
        content->setY(c.startY);
        scrolled->clear();
        pane->checkSelectedItemIsOnScreen(c.spanY, c.spanHeight);
        EXPECT_EQ(content->y(), c.expectedY);
        EXPECT_EQ(handleY(), -c.expectedY / 400 * pane->scrollArea());
        EXPECT_EQ(scrolled->count(), 1);
    }
}

// A page as the help pages lay theirs out: a caption, a paragraph and a button
// with bare gaps between and beside them, its height set by a strip 1 unit wide
// down its left edge, so that in the gaps the pointer finds nothing of it.
class ScrollablePageTest : public ::testing::Test
{
protected:
    ScrollablePageTest()
    {
        view = AdvancedClip::create<ViewRectClip>();
        view->setViewRect(QRectF(0, 0, 573, VIEW));
        scene.addItem(view);
        page = AdvancedClip::create<AdvancedClip>();
        addPart(AdvancedClip::create<AdvancedClip>(), QRectF(0, 0, 1, 600));
        caption = addPart(AdvancedClip::create<AdvancedClip>(), QRectF(7, 10, 60, 20));
        paragraph = addPart(AdvancedClip::create<AdvancedClip>(), QRectF(7, 40, 300, 60));
        // Qt does not deliver a press to an item that accepts no buttons, so a press on the
        // paragraph goes on to whatever lies under it.
        paragraph->setAcceptedMouseButtons(Qt::NoButton);
        button = addPart(AdvancedClip::create<ButtonClip>(), QRectF(7, 150, 80, 30));
        pane = AdvancedClip::create<ScrollableClip>(page, &scene);
        pane->setParentItem(view);
        page->setParentItem(view);
        pane->updateScrollPaneSize(573, VIEW);
    }

    // Puts a part on the page, which then owns it, and returns it with its own type, so the button
    // can be kept as a ButtonClip. The page has to exist before the first call.
    template<typename T>
    T *addPart(T *part, const QRectF &area)
    {
        part->setParentItem(page);
        part->setPos(area.topLeft());
        part->setActualSize(area.width(), area.height());
        return part;
    }
    // Follows the page as it scrolls: the same place gives another scene point once the page has
    // moved.
    QPointF onPage(QPointF place) const { return page->mapToScene(place); }

    static constexpr qreal VIEW = 200;
    StylesInstalled styles;
    QGraphicsScene scene;
    SceneInput input{scene};
    ViewRectClip *view;
    AdvancedClip *page;
    AdvancedClip *caption;
    AdvancedClip *paragraph;
    ButtonClip *button;
    ScrollableClip *pane;
};

TEST_F(ScrollablePageTest, ADragFromAnywhereInTheViewScrollsByTheDistanceDragged)
{
    // The middle of the track; at 150 down, the point lies below a handle that covers 0 to 48 at
    // rest.
    const qreal trackX = pane->scrollBarBackground()->x() + ScrollBarDisplay::WIDTH / 2;
    const struct
    {
        const char *name;
        QPointF at; // in the view
        qreal moves;
    } cases[] = {
        {"on a caption", {30, 20}, 60},
        {"beside a caption", {300, 20}, 60},
        {"on a paragraph that lets the pointer through", {100, 70}, 60},
        {"between the blocks", {200, 125}, 60},
        {"in the margin", {4, 70}, 60},
        {"on a button", {40, 165}, 60},
        {"on the track below the handle", {trackX, 150}, 60},
        {"outside the view", {300, VIEW + 20}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With the page at 0 its coordinates are those of the view, so each point of the table
        // lies on the part it names. For example (200, 125) is between the paragraph, which ends
        // at 100, and the button, which starts at 150.
        page->setY(0);
        const QPointF at = view->mapToScene(c.at);
        input.press(at);
        input.moveTo(at - QPointF(0, 60));
        EXPECT_EQ(page->y(), -c.moves);
        input.moveTo(at);
        input.release(at);
    }
}

TEST_F(ScrollablePageTest, AFlingFromAGapCoastsOnAndATapStillReachesWhatIsUnderIt)
{
    const QPointF gap = onPage(QPointF(300, 125));
    input.press(gap);
    // Four moves of 10 units rather than one of 40, so the pointer has a course from which a speed
    // can be taken.
    for (int step = 1; step <= 4; ++step)
        input.moveTo(gap - QPointF(0, 10 * step));
    input.release(gap - QPointF(0, 40));
    const qreal released = page->y();
    FrameClock::instance().stepFrame();
    FrameClock::instance().stepFrame();
    EXPECT_LT(page->y(), released) << "the content coasts on after the release";
    for (int frame = 0; frame < 200; ++frame)
        FrameClock::instance().stepFrame();
    EXPECT_LT(std::abs(pane->scroller()->velocity()), IPhoneScroll::STOP_SPEED) << "and comes to rest";

    // Back at the top, the button covers 150 to 180 of the view and can be tapped, and the gap
    // point taken at the start is in the gap again.
    page->setY(0);
    QSignalSpy clicks(button, &ButtonClip::clicked);
    input.tap(onPage(QPointF(40, 165)));
    EXPECT_EQ(clicks.count(), 1);
    input.tap(gap);
    EXPECT_EQ(page->y(), 0) << "a tap scrolls nothing";
}

} // namespace
