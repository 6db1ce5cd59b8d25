#pragma once

#include "library/panels/ScrollablePanelWithList.h"

// What each release of the program changed, oldest first, as a scrolling list.
class VersionHistoryPanel : public ScrollablePanelWithList
{
    Q_OBJECT

public:
    explicit VersionHistoryPanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

    // The list's document: its header, title and one item per release.
    static QDomElement versionHistory();
};
