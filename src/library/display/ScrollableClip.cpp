/*
 * Keeps a content clip's position and a scroll bar's handle in step. Scrolling that starts from
 * the content or the wheel ends in onScrolledContent, which places the handle from the scroller's
 * position. Dragging the handle runs the other way: onScrollTimer moves it and updateBar sets the
 * scroller's position from it. That position is a fraction, 0 at the top and 1 at the end.
 * contentResized decides whether the bar shows, by comparing the heights of content and track.
 */
#include "library/display/ScrollableClip.h"

#include "library/controls/IPhoneScroll.h"
#include "library/utils/Timer.h"

#include <QGraphicsSceneEvent>

#include <cmath>

namespace {
constexpr qreal INITIAL_BAR_X = 805;
}

ScrollableClip::ScrollableClip(AdvancedClip *content, QGraphicsScene *stage, QGraphicsItem *parent)
    : AdvancedClip(parent),
      m_content(content),
      m_scrollManager(new IPhoneScroll(content, stage, this)),
      m_scrollTimer(new Timer(SCROLL_TIMER_INTERVAL, 0, this))
{
    connect(m_scrollManager, &IPhoneScroll::scrolledContent, this, &ScrollableClip::onScrolledContent);
    m_scrollManager->setCanvasHeight(0);

    m_scrollBarBackground = createFromStyle(QStringLiteral("scrollBarBackgroundSkin"));
    m_scrollBar = createFromStyle(QStringLiteral("scrollBarSkin"));
    // Either part may be null when the style table yields no clip, which is why later methods test
    // for them.
    for (AdvancedClip *part : {m_scrollBarBackground, m_scrollBar}) {
        if (part) {
            part->setParentItem(this);
            part->setX(INITIAL_BAR_X);
        }
    }
    if (m_scrollBar)
        m_scrollBar->setAcceptHoverEvents(true);
    // The handle's press, hover and drag come to sceneEventFilter.
    setFiltersChildEvents(true);
    connect(m_scrollTimer, &Timer::timer, this, &ScrollableClip::onScrollTimer);
}

qreal ScrollableClip::scrollArea() const
{
    if (!m_scrollBarBackground || !m_scrollBar)
        return 0;
    // A track of 300 and a handle of 48 leave 252 to travel.
    return std::max<qreal>(0, m_scrollBarBackground->height() - m_scrollBar->height());
}

bool ScrollableClip::contentIsTaller() const
{
    return m_content && m_scrollBarBackground && m_content->height() > m_scrollBarBackground->height();
}

void ScrollableClip::updateScrollPaneSize(qreal width, qreal height)
{
    if (!m_scrollBarBackground || !m_scrollBar)
        return;
    m_scrollBarBackground->setHeight(height);
    const qreal barX = width - m_scrollBar->width() - 4;
    m_scrollBar->setX(barX);
    m_scrollBarBackground->setX(barX);
    // contentRect returns m_hitArea, so the scene has to be told before that rectangle changes.
    prepareGeometryChange();
    m_hitArea = QRectF(0, 0, width, height);
    contentResized();
}

void ScrollableClip::updateBarVisibility()
{
    const bool shown = contentIsTaller();
    if (m_scrollBar)
        m_scrollBar->setVisible(shown);
    if (m_scrollBarBackground)
        m_scrollBarBackground->setVisible(shown);
}

void ScrollableClip::scrollToTop()
{
    m_scrollManager->setPercPosition(0);
    if (m_scrollBar)
        m_scrollBar->setY(0);
}

void ScrollableClip::checkSelectedItemIsOnScreen(qreal y, qreal height)
{
    // The handle's visibility stands in for contentIsTaller, so contentResized must have run since
    // the content's height last changed; the division below needs content taller than the track.
    if (!m_content || !m_scrollBar || !m_scrollBar->isVisibleTo(this))
        return;
    const qreal trackHeight = m_scrollBarBackground->height();
    const qreal top = m_content->y() + y;
    if (top < 0)
        m_content->setY(m_content->y() - top);
    else if (top > trackHeight - height)
        m_content->setY(m_content->y() - (top - trackHeight + height));
    // With a track of 300, content of 900 at y 0 and a span of 20 at 400, the content moves to
    // -120. The position is 120 / 600 = 0.2, which puts a handle with 252 to travel at 50.4.
    const qreal position = -m_content->y() / (m_content->height() - trackHeight);
    m_scrollBar->setY(position * scrollArea());
    m_scrollManager->setPercPosition(position);
    emit contentScrolled();
}

void ScrollableClip::onScrolledContent()
{
    if (m_scrollBar)
        m_scrollBar->setY(m_scrollManager->percPosition() * scrollArea());
    emit contentScrolled();
}

void ScrollableClip::contentResized()
{
    if (!m_content || !m_scrollBar)
        return;
    updateBarVisibility();
    if (!contentIsTaller() && m_content->y() != 0) {
        // The content fits the view now: from wherever it was scrolled, back to the top.
        scrollToTop();
    } else if (m_scrollManager->percPosition() > 1) {
        // The content shrank but is still taller than the track, so the view stops at its new end.
        m_scrollManager->setPercPosition(1);
        m_scrollBar->setY(scrollArea());
    }
}

void ScrollableClip::updateBar()
{
    const qreal area = scrollArea();
    if (area <= 0) {
        // The handle fills the track: there is nowhere to drag it to.
        m_scrollBar->setY(0);
    } else {
        // The handle is clamped first, so the position taken from it stays within 0 and 1: 126 of
        // 252 gives 0.5.
        m_scrollBar->setY(std::clamp(m_scrollBar->y(), qreal(0), area));
        m_scrollManager->setPercPosition(m_scrollBar->y() / area);
    }
    emit contentScrolled();
}

void ScrollableClip::onScrollTimer()
{
    // Mouse moves only record the pointer; the handle and the content follow it here, on the
    // timer's ticks.
    m_scrollBar->setY(m_pointerY - m_yOffset);
    updateBar();
}

void ScrollableClip::endBarDrag()
{
    m_scrollTimer->stop();
}

bool ScrollableClip::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    // The filter gets the events of all the pane's descendants, and those not meant for the handle
    // pass through untouched.
    if (watched != m_scrollBar)
        return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneHoverEnter:
        m_scrollBar->gotoAndStop(2);
        return false;
    case QEvent::GraphicsSceneHoverLeave:
        m_scrollBar->gotoAndStop(1);
        return false;
    case QEvent::GraphicsSceneMousePress: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pointerY = mapFromScene(mouse->scenePos()).y();
        // Keeps the handle from jumping to the pointer: pressed at 120 with the handle at 100, the
        // offset is 20, and a pointer at 150 then puts the handle at 130.
        m_yOffset = m_pointerY - m_scrollBar->y();
        m_scrollTimer->start();
        mouse->accept(); // the handle keeps the pointer until the release
        return true;
    }
    case QEvent::GraphicsSceneMouseMove:
        m_pointerY = mapFromScene(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos()).y();
        return true;
    case QEvent::GraphicsSceneMouseRelease:
    // The pointer can be taken away without a release, and the timer must stop then too. That
    // event is passed on, while a release is consumed.
    case QEvent::UngrabMouse:
        endBarDrag();
        return event->type() != QEvent::UngrabMouse;
    default:
        return false;
    }
}

void ScrollableClip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A press between the content's parts comes down to the pane, which takes hold for the content.
    if (event->button() != Qt::LeftButton || !contentIsTaller()) {
        event->ignore();
        return;
    }
    m_scrollManager->takeHold(event->scenePos());
    event->accept();
}

void ScrollableClip::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (event->orientation() != Qt::Vertical || !m_scrollBar || !m_scrollBar->isVisibleTo(this)) {
        event->ignore();
        return;
    }
    // The content's y falls as it scrolls down: a delta of -120 at the default step moves it by
    // -57, and a partial delta of 40 moves it by 19. Past either end the position snaps to 0 or 1.
    const qreal y = std::round(m_content->y() + event->delta() / WHEEL_NOTCH * m_wheelStep);
    if (y > 0)
        m_scrollManager->setPercPosition(0);
    else if (y < m_scrollManager->range())
        m_scrollManager->setPercPosition(1);
    else
        m_content->setY(y);
    onScrolledContent();
    event->accept();
}
