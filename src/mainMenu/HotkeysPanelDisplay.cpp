/*
 * Fills a glossary dialog with two sections of shortcuts, the keys in a column 140 wide. The calls
 * run in page order, each caption before its entries, and finish comes last because it fits the
 * box to what was added. The texts only describe the keys: those of the main menu are acted on in
 * MainMenu::onEngineKeyDown, so a change there needs one here.
 */
#include "mainMenu/HotkeysPanelDisplay.h"

HotkeysPanelDisplay::HotkeysPanelDisplay(QGraphicsItem *parent)
    : GlossaryDisplay(QStringLiteral("HOTKEYS"), 560, 140, parent)
{
    addSection(QStringLiteral("IN A GAME"));
    addEntry(QStringLiteral("Z, BACKSPACE"), QStringLiteral("Undo a move."));
    addEntry(QStringLiteral("Y"), QStringLiteral("Redo the move undone."));
    addEntry(QStringLiteral("ENTER, C"), QStringLiteral("Send cards to the foundations (auto complete off)."));
    addEntry(QStringLiteral("P, ESCAPE, BACK"), QStringLiteral("Pause the game; press again to play on."));
    addEntry(QStringLiteral("H, S, X"), QStringLiteral("Open or close the help, the statistics, the settings."));
    addEntry(QStringLiteral("N"), QStringLiteral("Deal a new game."));
    addEntry(QStringLiteral("R"), QStringLiteral("Play the same deal again."));
    addEntry(QStringLiteral("T"), QStringLiteral("Show long columns in full, or shorten them again."));
    addEntry(QStringLiteral("M, Q"), QStringLiteral("Leave the game for the main menu."));
    addSection(QStringLiteral("IN THE MAIN MENU"));
    addEntry(QStringLiteral("ENTER"), QStringLiteral("Start the game of the help page that is open."));
    addEntry(QStringLiteral("ESCAPE"), QStringLiteral("Close the window on top."));
    finish();
}
