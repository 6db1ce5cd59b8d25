#pragma once

#include "accounts/FormDisplay.h"

// The change of e-mail address's look: `passwordText` (masked), `emailText`,
// `changeButton`, `cancelButton` and `waitingForServerLoader`.
class ChangeEmailPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit ChangeEmailPanelDisplay(QGraphicsItem *parent = nullptr);
};
