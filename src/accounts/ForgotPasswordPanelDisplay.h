#pragma once

#include "accounts/FormDisplay.h"

// The forgotten-password form's look: `usernameText`, `sendButton`,
// `cancelButton` and `waitingForServerLoader`.
class ForgotPasswordPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit ForgotPasswordPanelDisplay(QGraphicsItem *parent = nullptr);
};
