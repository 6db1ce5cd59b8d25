/*
 * Runs a small button's hover look and its size. The pointer signals move the button between
 * frames 1 and 2, and onFrameChanged() passes the frame on to the background. Subclasses place
 * their items first and then set the background's width, from which the button's own extent is
 * read.
 */
#include "mainMenu/ChipDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/Label.h"
#include "mainMenu/ButtonBackgroundDisplay.h"

#include <cmath>

ChipDisplay::ChipDisplay(QGraphicsItem *parent)
    : ButtonClip(parent),
      m_background(addNamedChild(QStringLiteral("background"), AdvancedClip::create<ButtonBackgroundDisplay>()))
{
    setFrames(2);
    // The background takes no presses itself, so they reach the button.
    m_background->setAcceptedMouseButtons(Qt::NoButton);
    connect(this, &ButtonClip::mouseOver, this, [this] { gotoAndStop(2); });
    connect(this, &ButtonClip::mouseOut, this, [this] { gotoAndStop(1); });
}

void ChipDisplay::setTakesPointer(bool takesPointer)
{
    setAcceptedMouseButtons(takesPointer ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(takesPointer);
    // With hover events off a mouseOut may not follow, so a lit button is put back here.
    if (!takesPointer)
        gotoAndStop(1);
}

TextField *ChipDisplay::addText(const QString &name, const QColor &colour)
{
    auto *text = addNamedChild(name, new Label(QStringLiteral(" "), DialogLook::BODY_SIZE, true, colour));
    text->setY(std::floor((DialogLook::BUTTON_HEIGHT - text->height()) / 2));
    return text;
}

void ChipDisplay::setBackgroundWidth(qreal width)
{
    // Has to come before the width changes, as contentRect() is read from the background.
    prepareGeometryChange();
    m_background->setWidth(width);
}

void ChipDisplay::fitBackgroundTo(qreal rightEnd)
{
    setBackgroundWidth(rightEnd + PADDING);
}

QRectF ChipDisplay::contentRect() const
{
    return QRectF(0, 0, m_background->width(), m_background->height());
}

void ChipDisplay::onFrameChanged()
{
    m_background->gotoAndStop(currentFrame());
}
