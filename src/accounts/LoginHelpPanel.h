#pragma once

#include "library/panels/Panel.h"

// A short help on logging in, with our enquiries address.
class LoginHelpPanel : public Panel
{
    Q_OBJECT

public:
    explicit LoginHelpPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);
};
