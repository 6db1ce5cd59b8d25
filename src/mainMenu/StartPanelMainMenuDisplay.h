#pragma once

#include "library/display/DialogDisplay.h"

// The help page's look: in the box `gameNameText` and `favouriteStar` in the
// header, and `bottomBar` with `terminologyButton` and `hotkeysButton` at the
// left and `startButton` and `closeButton` at the right. The scrolling
// content goes between header and bar.
class StartPanelMainMenuDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 573;

    explicit StartPanelMainMenuDisplay(QGraphicsItem *parent = nullptr);
};
