#pragma once

#include "library/panels/Panel.h"

// The keyboard shortcuts, opened from the help page's bottom bar.
class HotkeysPanel : public Panel
{
    Q_OBJECT

public:
    explicit HotkeysPanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);
};
