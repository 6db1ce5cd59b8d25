/*
 * Builds the forced-change form: an introduction, two masked rows and a bar with a single button.
 * The field names are the ones ChangePasswordForcePanel looks up, so both must change together.
 */
#include "accounts/ChangePasswordForcePanelDisplay.h"

ChangePasswordForcePanelDisplay::ChangePasswordForcePanelDisplay(QGraphicsItem *parent)
    : FormDisplay(470, QStringLiteral("CHOOSE A NEW PASSWORD"), parent)
{
    addIntro(QStringLiteral("descriptionText"),
             QStringLiteral("Your password has been reset. Choose a new one of 6-20 letters and numbers to go on."));
    addFieldRow(QStringLiteral("newPasswordText"), QStringLiteral("NEW PASSWORD"), true);
    addFieldRow(QStringLiteral("confirmNewPasswordText"), QStringLiteral("CONFIRM PASSWORD"), true);
    addButtonBar({{QStringLiteral("changeButton"), QStringLiteral("Change")}});
}
