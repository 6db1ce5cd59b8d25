#include "library/display/Stage.h"

#include "library/utils/FrameClock.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <utility>

Stage::Stage(QWidget *parent) : QGraphicsView(parent), m_scene(new QGraphicsScene(this))
{
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setBackgroundBrush(Qt::black);
    // The view paints every pixel of what it repaints (the brush first), so
    // neither the viewport nor the window under it need fill its background
    // before each paint as well.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex); // the table moves items all the time
    m_scene->setSceneRect(0, 0, 1, 1);
}

// Qt asks the window to paint its changed parts with one UpdateRequest, and
// asks no more until that one is served; serving it at the next frame gathers
// every change made in between into one paint.
bool Stage::event(QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QGraphicsView::event(event);
    if (m_frames) {
        m_paintWanted = true;
        return true;
    }
    m_frames = connect(&FrameClock::instance(), &FrameClock::enterFrame, this, &Stage::onFrame);
    return QGraphicsView::event(event);
}

void Stage::onFrame()
{
    if (!m_paintWanted) {
        // A whole frame without changes: rest until the next one.
        disconnect(m_frames);
        m_frames = {};
        return;
    }
    m_paintWanted = false;
    // The scene gathers what its items did (a card's step just before this
    // frame) in a queued call of its own; made now, before the paint, those
    // changes are in this frame, and a layer drawn from a picture knows that
    // its picture is out of date.
    QCoreApplication::sendPostedEvents(m_scene, QEvent::MetaCall);
    if (m_modeBeforeWhole)
        setViewportUpdateMode(*std::exchange(m_modeBeforeWhole, std::nullopt));
    QEvent paint(QEvent::UpdateRequest);
    QGraphicsView::event(&paint);
}

void Stage::repaintWholeAtNextFrame()
{
    // Changes gathered in this mode mark the whole window for repainting,
    // and Qt then forgets where it last painted each item it goes through,
    // to note it afresh as it paints them.
    if (!m_modeBeforeWhole)
        m_modeBeforeWhole = viewportUpdateMode();
    setViewportUpdateMode(FullViewportUpdate);
}

void Stage::bringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setSceneRect(0, 0, width(), height());
    emit resized(width(), height());
}

void Stage::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased(event);
}

void Stage::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        emit(isActiveWindow() ? activated() : deactivated());
}
