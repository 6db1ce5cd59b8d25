/*
 * Lays out the mail settings form from top to bottom, giving each control the name by which
 * UserSettingsPanel looks it up.
 */
#include "accounts/UserSettingsPanelDisplay.h"

#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"

UserSettingsPanelDisplay::UserSettingsPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(470, QStringLiteral("MAIL SETTINGS"), parent)
{
    addCheckboxRow(QStringLiteral("receiveGameUpdatesCheckbox"), QStringLiteral("RECEIVE GAME UPDATES"));
    addCheckboxRow(QStringLiteral("receiveNewsletterCheckbox"), QStringLiteral("RECEIVE NEWSLETTER"));
    skip(6);
    DialogButton *password = addButton(box(), QStringLiteral("changePasswordButton"), QStringLiteral("Change password"));
    DialogButton *email = addButton(box(), QStringLiteral("changeEmailButton"), QStringLiteral("Change email"));
    // The width adds the margin, both buttons and a gap of 10: buttons 150 and 120 wide give
    // MARGIN + 280. The skip after it moves the cursor past this row.
    placeButtons({password, email}, DialogLook::MARGIN + password->width() + 10 + email->width(),
                 cursor() + DialogLook::BUTTON_HEIGHT / 2);
    skip(DialogLook::BUTTON_HEIGHT + 6);
    addButtonBar({{QStringLiteral("saveButton"), QStringLiteral("Save")},
                  {QStringLiteral("cancelButton"), QStringLiteral("Cancel")}});
}
