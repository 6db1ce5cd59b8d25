/*
 * Paints a translucent white pill whose opacity rises from 100 to 165 on frame 2.
 */
#include "library/display/ScrollBarDisplay.h"

#include <QPainter>

ScrollBarDisplay::ScrollBarDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFrames(2);
    setAcceptHoverEvents(true);
}

void ScrollBarDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, currentFrame() == 2 ? 165 : 100));
    // With WIDTH 12 the pill spans x 3 to 9, and its end radius is 3.
    const QRectF pill(3, 2, WIDTH - 6, height() - 4);
    painter->drawRoundedRect(pill, pill.width() / 2, pill.width() / 2);
}
