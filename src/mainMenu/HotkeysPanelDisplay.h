#pragma once

#include "mainMenu/GlossaryDisplay.h"

// The hotkeys page: the keys of the game screen and of the main menu.
class HotkeysPanelDisplay : public GlossaryDisplay
{
    Q_OBJECT

public:
    explicit HotkeysPanelDisplay(QGraphicsItem *parent = nullptr);
};
