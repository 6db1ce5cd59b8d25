/*
 * Turns left-button presses, drags and releases on the table's background into signals with scene
 * positions, the release also telling whether Shift was held.
 */
#include "gameScreen/TableBackdrop.h"

#include <QGraphicsSceneMouseEvent>

TableBackdrop::TableBackdrop(QGraphicsItem *parent) : BackgroundDisplay(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TableBackdrop::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the moves and the release come
    // here too.
    event->accept();
    emit pressed(event->scenePos());
}

void TableBackdrop::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit dragged(event->scenePos());
}

void TableBackdrop::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit released(event->scenePos(), event->modifiers().testFlag(Qt::ShiftModifier));
}
