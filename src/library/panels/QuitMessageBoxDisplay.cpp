/*
 * Builds the question box at a fixed size, with a title, a body text and the buttons Yes and No
 * placed straight in the box, without a bottom bar.
 */
#include "library/panels/QuitMessageBoxDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

QuitMessageBoxDisplay::QuitMessageBoxDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, BOX_HEIGHT, parent)
{
    const qreal inner = BOX_WIDTH - 2 * DialogLook::MARGIN;
    addTitle(QStringLiteral("titleText"), inner);
    addBodyText(QStringLiteral("descriptionText"), DialogLook::MARGIN - TextField::GUTTER, DialogLook::HEADER_HEIGHT + 10,
                inner + 2 * TextField::GUTTER);
    // The box is never refitted, so the buttons keep to its bottom edge.
    placeButtons({addButton(box(), QStringLiteral("yesButton"), QStringLiteral("Yes")),
                  addButton(box(), QStringLiteral("noButton"), QStringLiteral("No"))},
                 BOX_WIDTH - DialogLook::MARGIN, BOX_HEIGHT - 24);
}
