/*
 * Puts the general help display into a panel and wires its close button; the display must be set
 * before the button can be looked up.
 */
#include "mainMenu/TerminologyPanel.h"

#include "library/display/ButtonClip.h"
#include "mainMenu/GeneralHelpPanelDisplay.h"

TerminologyPanel::TerminologyPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<GeneralHelpPanelDisplay>());
    wireCloseButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("closeButton")));
}
