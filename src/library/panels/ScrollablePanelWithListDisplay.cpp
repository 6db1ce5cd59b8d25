/*
 * Builds the frame of the list dialog: a title and a bottom bar with a Close button. The height of
 * 200 is provisional, since ScrollablePanel::setSize moves the bar and resizes the background.
 */
#include "library/panels/ScrollablePanelWithListDisplay.h"

#include "library/display/DialogLook.h"

ScrollablePanelWithListDisplay::ScrollablePanelWithListDisplay(QGraphicsItem *parent)
    : DialogDisplay(BOX_WIDTH, 200, parent)
{
    addTitle(QStringLiteral("headerText"), BOX_WIDTH - 2 * DialogLook::MARGIN);
    AdvancedClip *bar = addBottomBar(DialogLook::BAR_HEIGHT);
    placeButtons({addButton(bar, QStringLiteral("closeButton"), QStringLiteral("Close"))},
                 BOX_WIDTH - DialogLook::MARGIN, DialogLook::BAR_HEIGHT / 2);
}
