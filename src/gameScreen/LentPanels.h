#pragma once

#include <QString>

#include <functional>

class Panel;
class StatsPanel;

// The main menu's dialogs that the game screen and its pause menu open over a
// game, with what fills them. A panel that was not lent is none, and its
// buttons and keys do nothing.
struct LentPanels
{
    // The help page, and how to fill it for a game without its start button.
    Panel *generalHelpPanel = nullptr;
    std::function<void(const QString &nameCode)> displayGame;
    // The game settings panel, and how to load it from the player's stored options.
    Panel *settingsPanel = nullptr;
    std::function<void()> updateSettings;
    StatsPanel *statsPanel = nullptr;
};
