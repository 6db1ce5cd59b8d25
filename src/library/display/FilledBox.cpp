/*
 * Paints the clip's explicit size in one colour, with square or rounded corners; an empty box, as
 * it is when just built, draws nothing.
 */
#include "library/display/FilledBox.h"

#include <QPainter>

FilledBox::FilledBox(const QColor &colour, qreal radius, QGraphicsItem *parent)
    : AdvancedClip(parent), m_colour(colour), m_radius(radius)
{
    setActualSize(0, 0);
    setAcceptedMouseButtons(Qt::NoButton);
}

void FilledBox::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void FilledBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_colour);
    if (m_radius <= 0) {
        painter->drawRect(box);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    // Half the shorter side caps the radius: 8 on a 100 by 6 box becomes 3.
    const qreal radius = std::min({m_radius, box.width() / 2, box.height() / 2});
    painter->drawRoundedRect(box, radius, radius);
}
