/*
 * Turns the scene's pointer events into signals and decides which releases count as clicks. A
 * press clears m_travelled, a move or the release can set it, and the release reads it.
 */
#include "library/display/ButtonClip.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QStyleHints>

ButtonClip::ButtonClip(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonClip::showPointerGone()
{
    if (isEnabled())
        emit mouseOut();
}

void ButtonClip::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    emit mouseOver();
}

void ButtonClip::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    emit mouseOut();
}

namespace {
bool hasTravelled(const QGraphicsSceneMouseEvent *event)
{
    // The distance is |dx| + |dy|: with a drag distance of 10, a move of 6 and 4 already counts as
    // travel.
    const QPointF travel = event->scenePos() - event->buttonDownScenePos(Qt::LeftButton);
    return travel.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
}
} // namespace

void ButtonClip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting makes the button the mouse grabber, so the moves and the release come here even
    // from outside it.
    event->accept();
    m_travelled = false;
    emit mouseDown();
}

void ButtonClip::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Once set it stays set until the next press, so a finger that returns to its start is still a
    // drag.
    m_travelled = m_travelled || hasTravelled(event);
}

void ButtonClip::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A finger that moved has been scrolling the view under it, not pressing.
    m_travelled = m_travelled || hasTravelled(event);
    if (!m_travelled && contains(event->pos()))
        emit clicked();
}

QVariant ButtonClip::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemEnabledHasChanged && totalFrames() >= 3)
        gotoAndStop(value.toBool() ? 1 : 3);
    return AdvancedClip::itemChange(change, value);
}
