#pragma once

#include "accounts/FormDisplay.h"

// The forced password change's look: `newPasswordText` and
// `confirmNewPasswordText` (masked), `changeButton` and
// `waitingForServerLoader`; there is no way out but the change.
class ChangePasswordForcePanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit ChangePasswordForcePanelDisplay(QGraphicsItem *parent = nullptr);
};
