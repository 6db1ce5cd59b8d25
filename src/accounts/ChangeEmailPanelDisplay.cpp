/*
 * Builds the e-mail form from the top down; the button bar comes last because it sets the height
 * of the box.
 */
#include "accounts/ChangeEmailPanelDisplay.h"

ChangeEmailPanelDisplay::ChangeEmailPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(470, QStringLiteral("CHANGE EMAIL ADDRESS"), parent)
{
    addFieldRow(QStringLiteral("passwordText"), QStringLiteral("PASSWORD"), true);
    addFieldRow(QStringLiteral("emailText"), QStringLiteral("NEW EMAIL ADDRESS"));
    addButtonBar({{QStringLiteral("changeButton"), QStringLiteral("Change")},
                  {QStringLiteral("cancelButton"), QStringLiteral("Cancel")}});
}
