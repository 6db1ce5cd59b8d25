/*
 * Puts the hotkeys page in a panel and wires the page's closeButton, looked up by name, to close
 * it.
 */
#include "mainMenu/HotkeysPanel.h"

#include "library/display/ButtonClip.h"
#include "mainMenu/HotkeysPanelDisplay.h"

HotkeysPanel::HotkeysPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<HotkeysPanelDisplay>());
    wireCloseButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("closeButton")));
}
