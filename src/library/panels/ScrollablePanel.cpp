/*
 * Builds a dialog with a scrolling middle on its first entry into a scene, then fits it to the
 * window on each setSize. The build asks the subclass hooks for the frame and the content and puts
 * a clipped view and a scroll pane between header and bottom bar. Sizing chooses the bar's place,
 * and the background, the view and the final centring follow from it.
 */
#include "library/panels/ScrollablePanel.h"

#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/ViewRectClip.h"

#include <QGraphicsScene>

ScrollablePanel::ScrollablePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
}

QVariant ScrollablePanel::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The change also arrives on removal, with a null scene, hence the value test. The flag is set
    // before the build, so a later entry does not build again.
    if (change == ItemSceneHasChanged && !m_built && value.value<QGraphicsScene *>()) {
        m_built = true;
        onAddedToStage();
    }
    return Panel::itemChange(change, value);
}

AdvancedClip *ScrollablePanel::createScrollerContent()
{
    return AdvancedClip::create<AdvancedClip>();
}

AdvancedClip *ScrollablePanel::bottomBar() const
{
    AdvancedClip *box = panelMiddle();
    return box ? box->childAs<AdvancedClip>(QStringLiteral("bottomBar")) : nullptr;
}

void ScrollablePanel::onAddedToStage()
{
    AdvancedClip *clip = createPanel();
    // Without a frame the pane stays null, and setSize returns at its guard.
    if (!clip)
        return;
    setPanel(clip);
    m_scrollStage = panelMiddle()->addNamedChild(QStringLiteral("scrollStage"), AdvancedClip::create<ViewRectClip>());
    m_scrollStage->setY(VIEW_TOP);
    m_scrollerContent = createScrollerContent();
    m_scrollPane = AdvancedClip::create<ScrollableClip>(m_scrollerContent, scene());
    m_scrollPane->setParentItem(m_scrollStage);
    // Parented after the pane, the content stacks above it as long as their z values are equal.
    m_scrollerContent->setParentItem(m_scrollStage);
    if (AdvancedClip *bar = bottomBar())
        wireCloseButton(bar->childAs<ButtonClip>(QStringLiteral("closeButton")));
}

void ScrollablePanel::setSize(qreal width, qreal height)
{
    AdvancedClip *bar = bottomBar();
    if (!m_scrollPane || !bar)
        return;
    // At height 500 the room is 414: content of 300 puts the bar at 33 + 300 = 333, while content
    // of 600 pins the bar 20 above the window's height and gets a view 414 high.
    const qreal room = height - FRAME_HEIGHT;
    const qreal contentHeight = m_scrollerContent->height();
    if (contentHeight > room)
        bar->setY(height - bar->height() - BOTTOM_MARGIN);
    else
        bar->setY(VIEW_TOP + contentHeight);
    panelMiddle()->childAs<AdvancedClip>(QStringLiteral("background"))->setHeight(bar->y() + bar->height());
    const qreal viewHeight = std::min(contentHeight, room);
    m_scrollStage->setViewRect(QRectF(0, 0, VIEW_WIDTH, viewHeight));
    m_scrollPane->updateScrollPaneSize(VIEW_WIDTH, viewHeight);
    // The base centres by the background's height, so it runs after that is set.
    Panel::setSize(width, height);
}
