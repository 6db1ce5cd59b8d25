/*
 * Builds a fixed-size notice of two text lines over a box, all child items that are deleted with
 * the panel.
 */
#include "gameScreen/GameOverPanel.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogLook.h"
#include "library/display/Label.h"

GameOverPanel::GameOverPanel(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setActualSize(WIDTH, HEIGHT);
    auto *box = AdvancedClip::create<DialogBoxBackground>();
    box->setParentItem(this);
    box->headerHeight = 0;
    box->setActualSize(WIDTH, HEIGHT);
    // The box refuses buttons as the panel does, so presses fall through to the items beneath.
    box->setAcceptedMouseButtons(Qt::NoButton);
    // Siblings stack in insertion order: labels added after the box draw over it.
    auto *title = new Label(QStringLiteral("NO MORE MOVES"), DialogLook::TITLE_SIZE - 2, true, DialogLook::TITLE, this);
    title->setPos(DialogLook::MARGIN - 2, 7);
    auto *hint = new Label(QStringLiteral("Undo a move, or start a new game."), 13, false, DialogLook::BODY, this);
    hint->setPos(DialogLook::MARGIN - 2, 31);
}
