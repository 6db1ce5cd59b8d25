/*
 * Builds the user name form: an introduction, one unmasked row and the bar. The row starts below
 * the introduction, however many lines that text takes.
 */
#include "accounts/ForgotPasswordPanelDisplay.h"

ForgotPasswordPanelDisplay::ForgotPasswordPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(470, QStringLiteral("FORGOTTEN PASSWORD"), parent)
{
    addIntro(QStringLiteral("descriptionText"),
             QStringLiteral("Type your username and we will email a new password to the address you registered with."));
    addFieldRow(QStringLiteral("usernameText"), QStringLiteral("USERNAME"));
    addButtonBar({{QStringLiteral("sendButton"), QStringLiteral("Send")},
                  {QStringLiteral("cancelButton"), QStringLiteral("Cancel")}});
}
