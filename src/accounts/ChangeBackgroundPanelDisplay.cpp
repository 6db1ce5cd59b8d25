/*
 * Lays out the chooser's box: a title as wide as the box less a margin on each side, and a bottom
 * bar whose two buttons are centred on half its height.
 */
#include "accounts/ChangeBackgroundPanelDisplay.h"

#include "library/display/DialogLook.h"

ChangeBackgroundPanelDisplay::ChangeBackgroundPanelDisplay(QGraphicsItem *parent)
    : DialogDisplay(BOX_WIDTH, 200, parent)
{
    addTitle(QStringLiteral("headerText"), BOX_WIDTH - 2 * DialogLook::MARGIN);
    AdvancedClip *bar = addBottomBar(DialogLook::BAR_HEIGHT);
    placeButtons({addButton(bar, QStringLiteral("okButton"), QStringLiteral("OK")),
                  addButton(bar, QStringLiteral("cancelButton"), QStringLiteral("Cancel"))},
                 BOX_WIDTH - DialogLook::MARGIN, bar->height() / 2);
}
