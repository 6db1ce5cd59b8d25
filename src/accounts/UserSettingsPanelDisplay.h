#pragma once

#include "accounts/FormDisplay.h"

// The mail settings' look: the check boxes `receiveGameUpdatesCheckbox` and
// `receiveNewsletterCheckbox`, the buttons `changePasswordButton` and
// `changeEmailButton`, and `saveButton`, `cancelButton` and `waitingForServerLoader`.
class UserSettingsPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit UserSettingsPanelDisplay(QGraphicsItem *parent = nullptr);
};
