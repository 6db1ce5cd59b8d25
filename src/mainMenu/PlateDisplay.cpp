/*
 * Paints a rectangle, rounded by the given radius, in the colour of the clip's current frame,
 * either filled or as an outline. The constructor makes one frame per fill, so a hover or selected
 * look is shown by changing the frame.
 */
#include "mainMenu/PlateDisplay.h"

#include <QPainter>

PlateDisplay::PlateDisplay(const QList<QColor> &fills, qreal radius, qreal width, qreal height, QGraphicsItem *parent)
    : AdvancedClip(parent), m_fills(fills), m_radius(radius)
{
    setFrames(int(fills.size()));
    setActualSize(width, height);
    // Plates are backs: presses go through to the clip they belong to.
    setAcceptedMouseButtons(Qt::NoButton);
}

void PlateDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Frames count from 1 and the list from 0, so frame 2 takes the second fill.
    const QColor colour = m_fills.value(currentFrame() - 1);
    if (!colour.alpha() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, m_radius > 0);
    if (outline) {
        painter->setPen(QPen(colour, 2));
        // A 2-unit pen reaches 1 unit to each side of its path; inset by 1, a plate 100 wide is
        // stroked from 0 to 100 and stays inside contentRect().
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), m_radius, m_radius);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    }
}
