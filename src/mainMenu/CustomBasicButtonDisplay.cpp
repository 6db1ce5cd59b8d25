/*
 * Adds one white text to the button, shifted left by the gutter so its letters begin at PADDING.
 */
#include "mainMenu/CustomBasicButtonDisplay.h"

#include "library/display/TextField.h"

CustomBasicButtonDisplay::CustomBasicButtonDisplay(QGraphicsItem *parent)
    : ChipDisplay(parent), m_textField(addText(QStringLiteral("textField"), Qt::white))
{
    m_textField->setX(PADDING - TextField::GUTTER);
}
