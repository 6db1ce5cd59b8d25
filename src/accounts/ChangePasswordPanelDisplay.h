#pragma once

#include "accounts/FormDisplay.h"

// The change of password's look: `oldPasswordText`, `newPasswordText` and
// `confirmNewPasswordText` (masked), `changeButton`, `cancelButton` and
// `waitingForServerLoader`.
class ChangePasswordPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit ChangePasswordPanelDisplay(QGraphicsItem *parent = nullptr);
};
