#include "library/display/ButtonClip.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QStyleHints>

ButtonClip::ButtonClip(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonClip::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    emit mouseOver();
}

void ButtonClip::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    emit mouseOut();
}

void ButtonClip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit mouseDown();
}

void ButtonClip::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A finger that moved has been scrolling the view under it, not pressing.
    const QPointF travel = event->scenePos() - event->buttonDownScenePos(Qt::LeftButton);
    const bool tapped = travel.manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    if (tapped && contains(event->pos()))
        emit clicked();
}

QVariant ButtonClip::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemEnabledHasChanged && totalFrames() >= 3)
        gotoAndStop(value.toBool() ? 1 : 3);
    return AdvancedClip::itemChange(change, value);
}
