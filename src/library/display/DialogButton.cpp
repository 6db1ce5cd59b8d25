/*
 * Sizes a button to its label and keeps the label centred. setLabel measures the text, resizes the
 * button and calls draw, which also runs on a frame change to dim the label when disabled; paint
 * fills only the backing.
 */
#include "library/display/DialogButton.h"

#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

#include <QPainter>

#include <cmath>

DialogButton::DialogButton(const QString &label, QGraphicsItem *parent)
    : ButtonClip(parent), m_label(new TextField(this))
{
    setFrames(3);
    m_label->setFontStyle(DialogLook::BODY_SIZE, true);
    m_label->setAutoSize(TextField::AutoSize::Left);
    m_label->setAcceptedMouseButtons(Qt::NoButton);
    // Comes after the font and the auto-size, since it measures the label with them.
    setLabel(label);
}

// Gives back the upper-case text, not the string that was passed in.
QString DialogButton::label() const
{
    return m_label->text();
}

void DialogButton::setLabel(const QString &label)
{
    m_label->setText(label.toUpper());
    // Text 70.2 wide gives 71 + 28 = 99; text 40 wide gives 68 and is raised to 88.
    setActualSize(std::max(MIN_WIDTH, std::ceil(m_label->width()) + 28), DialogLook::BUTTON_HEIGHT);
    // Two short labels can both leave the width at 88, yet the new text still needs centring.
    draw();
}

void DialogButton::draw()
{
    m_label->setPos(std::floor((width() - m_label->width()) / 2), std::floor((height() - m_label->height()) / 2));
    m_label->setOpacity(currentFrame() == 3 ? 0.4 : 1);
}

void DialogButton::onFrameChanged()
{
    draw();
}

QRectF DialogButton::boundingRect() const
{
    // A button 27 high takes touches over 39, so buttons set closer than 12 apart overlap in their
    // margins.
    return QRectF(0, 0, width(), height()).adjusted(-TOUCH_MARGIN, -TOUCH_MARGIN, TOUCH_MARGIN, TOUCH_MARGIN);
}

QPainterPath DialogButton::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void DialogButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor fill = currentFrame() == 2 ? DialogLook::BUTTON_HOVER
                        : currentFrame() == 3 ? DialogLook::BUTTON_DISABLED
                                              : DialogLook::BUTTON;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), DialogLook::BUTTON_RADIUS, DialogLook::BUTTON_RADIUS);
}
