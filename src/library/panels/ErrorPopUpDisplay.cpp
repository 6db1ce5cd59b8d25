/*
 * Builds the message box from the top down: title, body text, then a bottom bar carrying one OK
 * button.
 */
#include "library/panels/ErrorPopUpDisplay.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

ErrorPopUpDisplay::ErrorPopUpDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 120, parent)
{
    const qreal inner = BOX_WIDTH - 2 * DialogLook::MARGIN;
    addTitle(QStringLiteral("headerText"), inner);
    // Starting one gutter left of the margin and running two gutters wider leaves exactly the
    // inner width between the field's gutters.
    TextField *description = addBodyText(QStringLiteral("descriptionText"), DialogLook::MARGIN - TextField::GUTTER,
                                         DialogLook::HEADER_HEIGHT + 10, inner + 2 * TextField::GUTTER);
    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    placeButtons({addButton(bar, QStringLiteral("okButton"), QStringLiteral("OK"))}, BOX_WIDTH - DialogLook::MARGIN,
                 BAR_HEIGHT / 2);
    // The 120 given to the base is a starting height; the background ends at the bar's lower edge.
    bar->setY(description->y() + description->height() + 4);
    boxBackground()->setHeight(bar->y() + bar->height());
}
