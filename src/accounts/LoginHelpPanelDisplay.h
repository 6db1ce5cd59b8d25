#pragma once

#include "accounts/FormDisplay.h"

// The login help's look: the help text, `enquiriesText` (our enquiries
// address, opened in the mail program) and `okButton`.
class LoginHelpPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    explicit LoginHelpPanelDisplay(QGraphicsItem *parent = nullptr);
};
