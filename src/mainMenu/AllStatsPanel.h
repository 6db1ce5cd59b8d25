#pragma once

#include "library/panels/Panel.h"

// The current player's totals over the whole catalogue: the overall win
// percentage, the plays, wins and losses, and how many of the catalogue's
// games were won and played. It shows the figures of its last setup; the
// win percentage is hidden, its bars empty, while it is 0.
class AllStatsPanel : public Panel
{
    Q_OBJECT

public:
    explicit AllStatsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // Fills the panel from the current player's records.
    void setup();
};
