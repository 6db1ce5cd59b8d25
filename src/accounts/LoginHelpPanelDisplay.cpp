/*
 * Lays out the login help from top to bottom: the help text, the line with the enquiries address,
 * then the OK button. The layout cursor carries the position from one part to the next, so the
 * order of the calls is the order on screen.
 */
#include "accounts/LoginHelpPanelDisplay.h"

#include "accounts/LinkTextDisplay.h"
#include "library/core/OutsideLinks.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

namespace {
const QString HELP = QStringLiteral(
    "Log in with the username and password of your account to keep your statistics, favourites and settings on "
    "our server, so that you find them on every device you play on. Without an account, play as guest: your "
    "games are then counted only until the next guest plays.\n"
    "New here? Choose New user to register. Forgotten your password? Choose Forgotten password and we will email "
    "you a new one; after logging in with it you will be asked to choose your own.\n"
    "When our server cannot be reached, you can still log in on a device you have logged in on before, with the "
    "password you used there.");
} // namespace

LoginHelpPanelDisplay::LoginHelpPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(520, QStringLiteral("LOGIN HELP"), parent)
{
    addIntro(QStringLiteral("helpText"), HELP);
    auto *enquiries = box()->addNamedChild(QStringLiteral("enquiriesText"), AdvancedClip::create<LinkTextDisplay>());
    QString address = OutsideLinks::address(OutsideLinks::EnquiriesMail);
    // The line shows the bare address: the mailto: prefix is cut from a local copy of the link.
    enquiries->setText(QStringLiteral("Still stuck? Write to us: ") + address.remove(QStringLiteral("mailto:")));
    // Starts one gutter left of the margin to make up for the text field's own inner gutter.
    enquiries->setPos(DialogLook::MARGIN - TextField::GUTTER, cursor());
    // The height is that of the text set above, so the text has to be set before this step.
    skip(enquiries->height() + 4);
    addButtonBar({{QStringLiteral("okButton"), QStringLiteral("OK")}}, false);
}
