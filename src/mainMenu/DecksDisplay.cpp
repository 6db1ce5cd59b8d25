/*
 * Lays out a fixed caption with the deck icon to its right and sizes the background to them once.
 */
#include "mainMenu/DecksDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"

#include <cmath>

DecksDisplay::DecksDisplay(QGraphicsItem *parent)
    : ChipDisplay(parent), m_icon(addNamedChild(QStringLiteral("icon"), AdvancedClip::create<SvgClip>(QStringLiteral("DeckIcon"))))
{
    TextField *caption = addText(QStringLiteral("caption"), QColor(255, 255, 255, 166));
    caption->setText(QStringLiteral("DECKS"));
    caption->setX(PADDING - TextField::GUTTER);
    // Presses on the icon go to the button beneath it.
    m_icon->setAcceptedMouseButtons(Qt::NoButton);
    m_icon->setPos(caption->x() + caption->width() + 2, std::floor((DialogLook::BUTTON_HEIGHT - m_icon->height()) / 2));
    // The margin after the icon is 9, not PADDING, so the width is set directly instead of through
    // fitBackgroundTo().
    setBackgroundWidth(m_icon->x() + m_icon->width() + 9);
}
