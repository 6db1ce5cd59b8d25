/*
 * Builds the password form with three masked rows; the button bar must follow them, since it is
 * placed below the last row and closes the box.
 */
#include "accounts/ChangePasswordPanelDisplay.h"

ChangePasswordPanelDisplay::ChangePasswordPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(470, QStringLiteral("CHANGE PASSWORD"), parent)
{
    addFieldRow(QStringLiteral("oldPasswordText"), QStringLiteral("CURRENT PASSWORD"), true);
    addFieldRow(QStringLiteral("newPasswordText"), QStringLiteral("NEW PASSWORD"), true);
    addFieldRow(QStringLiteral("confirmNewPasswordText"), QStringLiteral("CONFIRM PASSWORD"), true);
    addButtonBar({{QStringLiteral("changeButton"), QStringLiteral("Change")},
                  {QStringLiteral("cancelButton"), QStringLiteral("Cancel")}});
}
