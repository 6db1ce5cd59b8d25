/*
 * Creates a translucent caption and an opaque value; only the caption gets its x here, as the
 * value's depends on the caption's width.
 */
#include "mainMenu/CustomButtonDisplay.h"

#include "library/display/TextField.h"

CustomButtonDisplay::CustomButtonDisplay(QGraphicsItem *parent)
    : ChipDisplay(parent),
      m_typeText(addText(QStringLiteral("typeText"), QColor(255, 255, 255, 166))),
      m_infoText(addText(QStringLiteral("infoText"), Qt::white))
{
    m_typeText->setX(PADDING - TextField::GUTTER);
}
