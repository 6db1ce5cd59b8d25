/*
 * Builds the fixed furniture of the help page's dialog once, in its constructor: star and title in
 * the header, two pairs of buttons in the bottom bar. Nothing here reacts to clicks or fills in
 * the game's name; whoever owns the display finds the children by name.
 */
#include "mainMenu/StartPanelMainMenuDisplay.h"

#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/panels/IconButton.h"

#include <cmath>

StartPanelMainMenuDisplay::StartPanelMainMenuDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    auto *star = box()->addNamedChild(QStringLiteral("favouriteStar"), AdvancedClip::create<IconButton>(
                                                                             QStringLiteral("FavouriteStar")));
    // The star is placed before the title is made, because the title's width is taken from the
    // star's left edge less one margin.
    star->setPos(BOX_WIDTH - DialogLook::MARGIN / 2 - star->width(),
                 std::floor((DialogLook::HEADER_HEIGHT - star->height()) / 2));
    addTitle(QStringLiteral("gameNameText"), star->x() - DialogLook::MARGIN);

    AdvancedClip *bar = addBottomBar(DialogLook::BAR_HEIGHT);
    const qreal middle = DialogLook::BAR_HEIGHT / 2;
    DialogButton *terminology = addButton(bar, QStringLiteral("terminologyButton"), QStringLiteral("Terminology"));
    DialogButton *hotkeys = addButton(bar, QStringLiteral("hotkeysButton"), QStringLiteral("Hotkeys"));
    // The position passed is the pair's right edge. Left margin, both widths and a gap of 10 add
    // up to it, so the left button starts at the margin.
    placeButtons({terminology, hotkeys}, DialogLook::MARGIN + terminology->width() + 10 + hotkeys->width(), middle);
    placeButtons({addButton(bar, QStringLiteral("startButton"), QStringLiteral("Play")),
                  addButton(bar, QStringLiteral("closeButton"), QStringLiteral("Close"))},
                 BOX_WIDTH - DialogLook::MARGIN, middle);
}
