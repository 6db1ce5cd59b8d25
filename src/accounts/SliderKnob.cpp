/*
 * Reports a drag in scene coordinates, which do not shift when the knob itself moves under the
 * pointer. Each handler lets `IconButton` act first and then emits its signal.
 */
#include "accounts/SliderKnob.h"

#include <QGraphicsSceneMouseEvent>

SliderKnob::SliderKnob(const QString &assetName, QGraphicsItem *parent) : IconButton(assetName, parent)
{
}

void SliderKnob::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    IconButton::mousePressEvent(event);
    emit grabbed(event->scenePos());
}

void SliderKnob::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    IconButton::mouseMoveEvent(event);
    emit dragged(event->scenePos());
}

void SliderKnob::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    IconButton::mouseReleaseEvent(event);
    emit released();
}
