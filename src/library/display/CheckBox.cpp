/*
 * Lays out a box and its label as one clickable row. Neither child takes mouse buttons, so presses
 * reach the row and come out as ButtonClip's signals; the owner answers them by changing
 * `selected` and the box's frame.
 */
#include "library/display/CheckBox.h"

#include "library/display/CheckBoxDisplay.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

#include <cmath>

CheckBox::CheckBox(const QString &label, QGraphicsItem *parent) : ButtonClip(parent)
{
    m_checkbox = addNamedChild(QStringLiteral("checkbox"), AdvancedClip::create<CheckBoxDisplay>());
    m_label = addNamedChild(QStringLiteral("optionText"), new TextField);
    m_label->setFontStyle(DialogLook::BODY_SIZE, true);
    m_label->setColor(DialogLook::BODY);
    m_label->setAutoSize(TextField::AutoSize::Left);
    m_label->setAcceptedMouseButtons(Qt::NoButton);
    m_label->setText(label);
    // Placed after the text is set, because the centring needs its height: a label 25 high sits at
    // floor(-1.5) = -2.
    m_label->setPos(CheckBoxDisplay::SIZE + 8, std::floor((CheckBoxDisplay::SIZE - m_label->height()) / 2));
}

void CheckBox::setLabel(const QString &text)
{
    // contentRect follows the label's width, and the scene must hear of a change of bounds before
    // it happens.
    prepareGeometryChange();
    m_label->setText(text);
}

// The whole row takes the finger, not only the little box.
QRectF CheckBox::contentRect() const
{
    // The bounds can be asked for while the constructor has yet to add the label.
    if (!m_label)
        return QRectF(0, 0, CheckBoxDisplay::SIZE, CheckBoxDisplay::SIZE);
    return QRectF(0, 0, m_label->x() + m_label->width(), std::max(CheckBoxDisplay::SIZE, m_label->height()));
}
