/*
 * Builds the pause menu's box: a title over one column of equally wide buttons, with the
 * background fitted to them at the end. InGameMenuPanel looks the buttons up by the names given
 * here, so the two must agree.
 */
#include "gameScreen/MenuPanelGameDisplay.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

MenuPanelGameDisplay::MenuPanelGameDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 300, parent)
{
    addTitle(QStringLiteral("titleText"), BOX_WIDTH - 2 * DialogLook::MARGIN)->setText(QStringLiteral("PAUSED"));
    // The order here is the order on screen, from the top.
    const std::pair<const char *, const char *> buttons[] = {
        {"newButton", "New game"}, {"restartButton", "Restart game"}, {"helpButton", "Help"},
        {"settingsButton", "Settings"}, {"statsButton", "Statistics"}, {"menuButton", "Main menu"},
        {"continueButton", "Continue"},
    };
    qreal y = DialogLook::HEADER_HEIGHT + DialogLook::MARGIN;
    for (const auto &[name, label] : buttons) {
        DialogButton *button = addButton(box(), QString::fromLatin1(name), QString::fromLatin1(label));
        button->setWidth(BOX_WIDTH - 2 * DialogLook::MARGIN);
        button->setPos(DialogLook::MARGIN, y);
        y += button->height() + 10;
    }
    // After the loop y lies one gap of 10 below the last button; that gap is taken off and the
    // margin put in its place. This replaces the starting height of 300.
    boxBackground()->setHeight(y - 10 + DialogLook::MARGIN);
}
