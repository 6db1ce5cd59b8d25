/*
 * Paints a still ring of eight white dots that grow more opaque clockwise from the top.
 */
#include "library/display/WaitingLoaderDisplay.h"

#include <QPainter>

#include <cmath>
#include <numbers>

WaitingLoaderDisplay::WaitingLoaderDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    // Lets mouse presses through to what lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

void WaitingLoaderDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    constexpr int DOTS = 8;
    const qreal middle = SIZE / 2;
    const qreal radius = middle - 3;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < DOTS; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / DOTS;
        // Alpha runs from 60 to 255 in whole numbers: dot 3 gets 60 + 585 / 7 = 143.
        painter->setBrush(QColor(255, 255, 255, 60 + 195 * i / (DOTS - 1)));
        painter->drawEllipse(QPointF(middle + radius * std::sin(angle), middle - radius * std::cos(angle)), 2.2, 2.2);
    }
}
