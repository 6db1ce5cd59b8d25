#pragma once

#include "library/panels/Panel.h"

// Who made the game and with what, the maker's links, the other editions'
// downloads and the enquiries address; it opens the system requirements and
// the version history on top of itself.
class CreditsPanel : public Panel
{
    Q_OBJECT

public:
    explicit CreditsPanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

signals:
    void showSystemRequirements();
    void showVersionHistory();
};
