#pragma once

#include "accounts/FormDisplay.h"

// The login panel's look: in the inner box `usernameText`, `passwordText`
// (masked), `logMeInAutomaticallyCheckbox`, the buttons `loginButton`,
// `forgotPasswordButton`, `registerButton`, `guestButton` and `helpButton`
// and `waitingForServerLoader`; on the backdrop, below the box, our emblem
// `QuorbelLogo` (frames 1 normal, 2 hover).
class PlayersPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 470;
    static constexpr qreal LOGO_SCALE = 2;

    explicit PlayersPanelDisplay(QGraphicsItem *parent = nullptr);
};
