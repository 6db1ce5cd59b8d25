#pragma once

#include "library/display/DialogDisplay.h"

// The statistics panel's look: the title `gameNameText`, the statistics block
// `content`, and `startButton` and `closeButton` in the bottom bar.
class StatsPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 520;

    explicit StatsPanelDisplay(QGraphicsItem *parent = nullptr);
};
