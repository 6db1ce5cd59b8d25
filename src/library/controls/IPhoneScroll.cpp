/*
 * Lets a pointer drag a tall clip up and down in its view and lets it glide on after release. The
 * scene's events pass through eventFilter: a press on the content takes hold, moves place the
 * content and build up speed, a release lets go. Frame ticks then wear the speed down and move the
 * content until it is slow enough to rest, so the frame clock is connected only from a press until
 * then.
 */
#include "library/controls/IPhoneScroll.h"

#include "library/display/AdvancedClip.h"
#include "library/display/ViewRectClip.h"
#include "library/utils/FrameClock.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

IPhoneScroll::IPhoneScroll(AdvancedClip *content, QGraphicsScene *stage, QObject *parent)
    : QObject(parent), m_content(content), m_stage(stage)
{
    // Measured once, here; range() compares the content's later height with it.
    m_canvasHeight = content ? content->height() : 0;
    // Watching the scene sees presses on the content's children as well, before they take them.
    if (m_stage)
        m_stage->installEventFilter(this);
    start();
}

IPhoneScroll::~IPhoneScroll()
{
    release();
}

double IPhoneScroll::viewHeight() const
{
    return ViewRectClip::viewHeightOf(m_content);
}

double IPhoneScroll::range() const
{
    // The y at which the scroll position is 1. Content that measured 0 at construction and is now
    // 900 high in a view of 300 gives -600, which brings its bottom edge to the view's.
    return m_content ? m_canvasHeight - m_content->height() + viewHeight() : 0;
}

double IPhoneScroll::percPosition() const
{
    const double r = range();
    // The zero check avoids a division by zero. With a range of -600, a y of -150 is position
    // 0.25.
    return r == 0 || !m_content ? 0 : m_content->y() / r;
}

void IPhoneScroll::setPercPosition(double position)
{
    if (m_content)
        m_content->setY(std::floor(position * range()));
}

void IPhoneScroll::start()
{
    m_started = true;
    // A press taken while stopped had no frames connected, so they are connected now.
    if (m_mouseDown)
        listenToFrames(true);
}

void IPhoneScroll::stop()
{
    m_velocity = 0;
    m_started = false;
    listenToFrames(false);
}

void IPhoneScroll::listenToFrames(bool listen)
{
    // Without this check a second connect would run onEnterFrame twice per frame.
    if (listen == m_listening)
        return;
    m_listening = listen;
    if (listen)
        connect(&FrameClock::instance(), &FrameClock::enterFrame, this, &IPhoneScroll::onEnterFrame);
    else
        disconnect(&FrameClock::instance(), &FrameClock::enterFrame, this, &IPhoneScroll::onEnterFrame);
}

void IPhoneScroll::setStarted(bool started)
{
    if (started)
        start();
    else
        stop();
}

// Final: with scene and content gone, start() cannot bring scrolling back.
void IPhoneScroll::release()
{
    stop();
    m_mouseDown = false;
    if (m_stage)
        m_stage->removeEventFilter(this);
    m_stage = nullptr;
    m_content = nullptr;
}

bool IPhoneScroll::isOnContent(const QPointF &scenePos) const
{
    if (!m_content || !m_content->isVisible() || !m_stage)
        return false;
    // The topmost item decides: a dialog's backdrop over the list keeps the press.
    QGraphicsItem *top = m_stage->itemAt(scenePos, QTransform());
    return top && (top == m_content || m_content->isAncestorOf(top));
}

bool IPhoneScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_stage)
        return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && isOnContent(mouse->scenePos()))
            takeHold(mouse->scenePos());
        break;
    }
    case QEvent::GraphicsSceneMouseMove:
        if (m_mouseDown)
            onMove(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        break;
    // Frames stay connected here, as onEnterFrame still has the glide to run and disconnects
    // itself at rest.
    case QEvent::GraphicsSceneMouseRelease:
        if (m_mouseDown && static_cast<QGraphicsSceneMouseEvent *>(event)->button() == Qt::LeftButton)
            m_mouseDown = false;
        break;
    default:
        break;
    }
    return false; // the items get every event as well
}

void IPhoneScroll::takeHold(const QPointF &scenePos)
{
    // A press during a hold is ignored, so the drag keeps its starting point.
    if (m_mouseDown || !m_content)
        return;
    m_mouseDownPoint = scenePos;
    m_lastMouseDownPoint = scenePos;
    m_mouseDown = true;
    m_mouseDownY = m_content->y();
    if (m_started)
        listenToFrames(true);
}

void IPhoneScroll::onMove(const QPointF &scenePos)
{
    // Content that fits its view does not scroll.
    if (!m_content || m_content->height() <= viewHeight())
        return;
    // Computed from where the drag began instead of adding up steps, so rounding down does not
    // build up.
    m_content->setY(std::floor(m_mouseDownY + (scenePos.y() - m_mouseDownPoint.y())));
    const double position = percPosition();
    if (position > 1)
        setPercPosition(1);
    else if (position < 0)
        setPercPosition(0);
    // Speed grows by the step since the last move, not by the whole drag. Frames wear it down
    // during the hold, so pausing before letting go weakens the glide.
    m_velocity += (scenePos.y() - m_lastMouseDownPoint.y()) * SPEED_SPRINGNESS;
    m_lastMouseDownPoint = scenePos;
    emit scrolledContent();
}

void IPhoneScroll::onEnterFrame()
{
    if (!m_content)
        return;
    m_velocity *= m_mouseDown ? MOUSE_DOWN_DECAY : DECAY;
    // While held, the pointer alone places the content; a frame only wears down the speed.
    if (m_mouseDown)
        return;
    if (std::abs(m_velocity) < STOP_SPEED) {
        listenToFrames(false); // at rest until the next press
        return;
    }
    const double y = m_content->y();
    // Tested on the position the last frame left, so a fast fling shows one frame past an end.
    if (y > 0) {
        setPercPosition(0);
        m_velocity = 0;
        emit scrolledContent();
    } else if (y + m_content->height() - viewHeight() < 0) {
        setPercPosition(1);
        m_velocity = 0;
        emit scrolledContent();
    } else if (std::floor(y + m_velocity) != y) {
        // Reached only if the rounded y differs, so listeners hear of real moves: from -100 at
        // speed 3.7 the content goes to floor(-96.3) = -97.
        m_content->setY(std::floor(y + m_velocity));
        emit scrolledContent();
    }
}
