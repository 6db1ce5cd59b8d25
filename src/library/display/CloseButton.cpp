/*
 * Paints a faint disc and a cross whose strengths follow the frame, while the pointer signals and
 * the switch to frame 3 on disabling come from ButtonClip.
 */
#include "library/display/CloseButton.h"

#include <QPainter>

CloseButton::CloseButton(QGraphicsItem *parent) : ButtonClip(parent)
{
    setFrames(3);
}

void CloseButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int frame = currentFrame();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre(SIZE / 2, SIZE / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, frame == 2 ? 46 : 20));
    // The disc is 24 across, leaving 4.5 of the 33 square free on each side.
    painter->drawEllipse(centre, 12, 12);
    QPen cross(QColor(255, 255, 255, frame == 3 ? 102 : 230), 2, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(cross);
    const qreal arm = 5;
    painter->drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter->drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}
