/*
 * Wires the login help's look into a panel: OK closes it, and the enquiries line runs the
 * inherited handler for the enquiries address.
 */
#include "accounts/LoginHelpPanel.h"

#include "accounts/LoginHelpPanelDisplay.h"
#include "library/display/ButtonClip.h"

LoginHelpPanel::LoginHelpPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<LoginHelpPanelDisplay>());
    AdvancedClip *box = panelMiddle();
    wireCloseButton(box->childAs<ButtonClip>(QStringLiteral("okButton")));
    connect(box->childAs<ButtonClip>(QStringLiteral("enquiriesText")), &ButtonClip::clicked, this, [this] {
        // A click that arrives while the panel is not showing opens nothing.
        if (isShowing())
            onEnquiriesEmailTextClick();
    });
}
