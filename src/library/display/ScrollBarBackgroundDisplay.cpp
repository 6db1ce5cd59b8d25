/*
 * Paints a faint white track with round ends, inset in its strip.
 */
#include "library/display/ScrollBarBackgroundDisplay.h"

#include <QPainter>

ScrollBarBackgroundDisplay::ScrollBarBackgroundDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
}

void ScrollBarBackgroundDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 20));
    // With WIDTH 12 the track spans x 4 to 8, so a radius of 2 rounds its ends fully.
    const QRectF track(4, 2, WIDTH - 8, height() - 4);
    painter->drawRoundedRect(track, track.width() / 2, track.width() / 2);
}
