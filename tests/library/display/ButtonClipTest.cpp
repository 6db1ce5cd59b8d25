/*
 * Checks clicks, hover and the scroll bar's handle by sending pointer events through a scene, so
 * that hit testing takes part. A button clicks when press and release both land on it and the
 * finger has not wandered in between; its frame number shows its state.
 */
#include "library/display/DialogButton.h"
#include "library/display/ScrollableClip.h"
#include "library/display/ViewRectClip.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ButtonClipTest : public ::testing::Test
{
protected:
    ButtonClipTest()
    {
        button = AdvancedClip::create<DialogButton>(QStringLiteral("ok"));
        button->setPos(100, 100);
        scene.addItem(button);
    }

    // Worked out in scene coordinates, because that is what SceneInput is given.
    QPointF middle() const { return button->mapToScene(QPointF(button->width() / 2, button->height() / 2)); }

    QGraphicsScene scene;
    SceneInput input{scene};
    DialogButton *button;
};

TEST_F(ButtonClipTest, ATapClicksButAFingerThatTravelledWasScrolling)
{
    QSignalSpy clicks(button, &ButtonClip::clicked);
    EXPECT_EQ(button->label(), QStringLiteral("OK"));
    input.tap(middle());
    EXPECT_EQ(clicks.count(), 1);

    // One unit inside the corner of the touch margin, so outside the drawn button but still within
    // its hit area.
    input.tap(button->mapToScene(QPointF(-DialogButton::TOUCH_MARGIN + 1, -DialogButton::TOUCH_MARGIN + 1)));
    EXPECT_EQ(clicks.count(), 2) << "a finger just beside the drawing still hits";

    // The finger goes 30 away and comes back to within 3 of the start. The farthest travel
    // decides, not the distance between press and release.
    input.press(middle());
    input.moveTo(middle() + QPointF(0, 30));
    input.release(middle() + QPointF(0, 3));
    EXPECT_EQ(clicks.count(), 2);

    input.press(middle());
    input.release(middle() + QPointF(0, 200));
    EXPECT_EQ(clicks.count(), 2) << "released elsewhere";

    button->setEnabled(false);
    EXPECT_EQ(button->currentFrame(), 3);
    input.tap(middle());
    EXPECT_EQ(clicks.count(), 2);
    button->setEnabled(true);
    EXPECT_EQ(button->currentFrame(), 1);
}

TEST_F(ButtonClipTest, HoverReportsOverAndOut)
{
    QSignalSpy over(button, &ButtonClip::mouseOver);
    QSignalSpy out(button, &ButtonClip::mouseOut);
    // Starts off the button, so that the next hover is an entry and the last one a leave.
    input.hoverTo(QPointF(10, 10));
    input.hoverTo(middle());
    input.hoverTo(QPointF(10, 10));
    EXPECT_EQ(over.count(), 1);
    EXPECT_EQ(out.count(), 1);
}

TEST(ScrollBarHoverTest, TheHandleShowsFrameTwoUnderThePointer)
{
    // Declared first, so that it is there before create() draws the clips and outlives the scene
    // that holds them.
    StylesInstalled styles;
    QGraphicsScene scene;
    SceneInput input{scene};
    auto *view = AdvancedClip::create<ViewRectClip>();
    view->setViewRect(QRectF(0, 0, 300, 100));
    scene.addItem(view);
    auto *content = AdvancedClip::create<AdvancedClip>();
    content->setActualSize(280, 400);
    auto *pane = AdvancedClip::create<ScrollableClip>(content, &scene);
    pane->setParentItem(view);
    content->setParentItem(view);
    pane->updateScrollPaneSize(300, 100);
    AdvancedClip *handle = pane->scrollBar();
    // The point is in the handle's own coordinates, so the test holds wherever the pane places the
    // bar.
    input.hoverTo(handle->mapToScene(QPointF(5, 5)));
    EXPECT_EQ(handle->currentFrame(), 2);
    input.hoverTo(QPointF(50, 50));
    EXPECT_EQ(handle->currentFrame(), 1);
}

} // namespace
