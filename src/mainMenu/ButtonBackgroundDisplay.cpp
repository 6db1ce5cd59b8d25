/*
 * Draws a borderless rounded rectangle in one of two fills, chosen by the current frame.
 */
#include "mainMenu/ButtonBackgroundDisplay.h"

#include "library/display/DialogLook.h"

#include <QPainter>

ButtonBackgroundDisplay::ButtonBackgroundDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFrames(2);
}

QRectF ButtonBackgroundDisplay::contentRect() const
{
    // The size before a width is set: a square as high as a button.
    return QRectF(0, 0, DialogLook::BUTTON_HEIGHT, DialogLook::BUTTON_HEIGHT);
}

void ButtonBackgroundDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(currentFrame() == 2 ? DialogLook::BUTTON_HOVER : DialogLook::BUTTON);
    // boundingRect() is used rather than contentRect(), so that the fill follows the width set
    // from outside.
    painter->drawRoundedRect(boundingRect(), DialogLook::BUTTON_RADIUS, DialogLook::BUTTON_RADIUS);
}
