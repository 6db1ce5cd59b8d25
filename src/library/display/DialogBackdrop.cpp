/*
 * Shades everything behind a dialog and swallows the input that lands on it.
 */
#include "library/display/DialogBackdrop.h"

#include "library/display/DialogLook.h"

#include <QGraphicsSceneEvent>
#include <QPainter>

DialogBackdrop::DialogBackdrop(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setAcceptHoverEvents(true);
    setFlag(ItemStopsFocusHandling);
}

void DialogBackdrop::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(boundingRect(), DialogLook::BACKDROP);
}

void DialogBackdrop::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // An accepted press ends here; an ignored one would be offered to the items beneath.
    event->accept();
}

void DialogBackdrop::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    event->accept();
}
