/*
 * Paints a check box by splitting its frame into two facts, on and hover: on gives a filled square
 * with a tick, off an outline. It takes no mouse buttons, which leaves presses to the row around
 * it.
 */
#include "library/display/CheckBoxDisplay.h"

#include "library/display/DialogLook.h"

#include <QPainter>
#include <QPainterPath>

CheckBoxDisplay::CheckBoxDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFrames(4);
    setAcceptedMouseButtons(Qt::NoButton);
}

void CheckBoxDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool on = currentFrame() == 2 || currentFrame() == 4;
    const bool hover = currentFrame() >= 3;
    painter->setRenderHint(QPainter::Antialiasing);
    // The inset of 1 keeps the outline, 2 wide and centred on this edge, within 0 to 22.
    const QRectF box(1, 1, SIZE - 2, SIZE - 2);
    if (on) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(hover ? DialogLook::BUTTON_HOVER : DialogLook::BUTTON);
    } else {
        painter->setPen(QPen(QColor(255, 255, 255, hover ? 230 : 150), 2));
        painter->setBrush(QColor(255, 255, 255, hover ? 26 : 0));
    }
    painter->drawRoundedRect(box, 4, 4);
    if (on) {
        QPainterPath tick;
        // The tick's points are fixed for a box of 22 and do not scale with SIZE.
        tick.moveTo(6, 11.5);
        tick.lineTo(9.5, 15);
        tick.lineTo(16, 7.5);
        painter->setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
}
