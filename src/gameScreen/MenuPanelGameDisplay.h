#pragma once

#include "library/display/DialogDisplay.h"

// The pause menu's look: one column of buttons, `newButton`, `restartButton`,
// `helpButton`, `settingsButton`, `statsButton`, `menuButton` and `continueButton`.
class MenuPanelGameDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 280;

    explicit MenuPanelGameDisplay(QGraphicsItem *parent = nullptr);
};
