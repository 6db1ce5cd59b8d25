#include "library/display/Stage.h"

#include <QGraphicsScene>
#include <QKeyEvent>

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
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex); // the table moves items all the time
    m_scene->setSceneRect(0, 0, 1, 1);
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
