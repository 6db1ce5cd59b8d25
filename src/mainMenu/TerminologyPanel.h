#pragma once

#include "library/panels/Panel.h"

// The words the help pages use, opened from the help page's bottom bar.
class TerminologyPanel : public Panel
{
    Q_OBJECT

public:
    explicit TerminologyPanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);
};
