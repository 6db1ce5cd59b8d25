#pragma once

#include "library/panels/ScrollablePanelWithList.h"

// The terms a new user accepts at registration, opened from the form.
class TermsAndConditionsPanel : public ScrollablePanelWithList
{
    Q_OBJECT

public:
    explicit TermsAndConditionsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // The panel's document: its header, introduction and points.
    static QDomElement terms();
};
