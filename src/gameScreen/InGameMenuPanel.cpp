/*
 * Connects the pause menu's buttons to their effects. Help, settings and statistics open a lent
 * panel above the menu, new game and main menu go out as signals, and continue closes the menu and
 * unpauses the engine. Restart has its own wiring, because its look follows m_restartEnabled,
 * which wonGame and gameStarted switch. The lent panels, the engine and the play record are read
 * at the moment of a click, so the screen can replace them at any time.
 */
#include "gameScreen/InGameMenuPanel.h"

#include "cardLibrary/CardEngine.h"
#include "gameScreen/LentPanels.h"
#include "gameScreen/MenuPanelGameDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "library/display/DialogButton.h"
#include "library/panels/WindowStack.h"

InGameMenuPanel::InGameMenuPanel(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
                                 QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent), m_windowsOpen(std::move(windowsOpen))
{
    setPanel(AdvancedClip::create<MenuPanelGameDisplay>());
    AdvancedClip *box = panelMiddle();
    const auto button = [box](const char *name) { return box->childAs<DialogButton>(QString::fromLatin1(name)); };
    // Wraps an action so that the button sound comes first; the action is moved into the returned
    // closure, which owns it.
    const auto clicked = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            playButtonSound();
            action();
        };
    };
    wireButton(button("newButton"), clicked([this] { emit startNewGame(); }));
    wireButton(button("helpButton"), clicked([this] {
        if (lentPanels && lentPanels->generalHelpPanel) {
            lentPanels->displayGame(currentGameName);
            openAbove(lentPanels->generalHelpPanel);
        }
    }));
    wireButton(button("settingsButton"), clicked([this] {
        if (lentPanels && lentPanels->settingsPanel) {
            lentPanels->updateSettings();
            openAbove(lentPanels->settingsPanel);
        }
    }));
    // As the screen last filled it: the play in progress is not counted there yet.
    wireButton(button("statsButton"), clicked([this] {
        if (lentPanels && lentPanels->statsPanel)
            openAbove(lentPanels->statsPanel);
    }));
    wireButton(button("menuButton"), clicked([this] { emit showMainMenu(); }));
    wireButton(button("continueButton"), clicked([this] { onContinueButtonPressed(); }));

    // No hover while disabled, so that it keeps its disabled look after a win.
    m_restartButton = button("restartButton");
    connect(m_restartButton, &ButtonClip::mouseOver, this, [this] {
        if (m_restartEnabled)
            m_restartButton->gotoAndStop(2);
    });
    connect(m_restartButton, &ButtonClip::mouseOut, this, [this] {
        if (m_restartEnabled)
            m_restartButton->gotoAndStop(1);
    });
    // Connected without clicked(), since onRestartButtonPressed plays the sound itself.
    connect(m_restartButton, &ButtonClip::clicked, this, [this] {
        if (isShowing())
            onRestartButtonPressed();
    });
}

void InGameMenuPanel::wonGame()
{
    // The flag has to change with the frame: the hover handlers test it, and a mouseOut would
    // otherwise put frame 1 back over frame 3.
    m_restartEnabled = false;
    m_restartButton->gotoAndStop(3);
}

void InGameMenuPanel::gameStarted()
{
    m_restartEnabled = true;
    m_restartButton->gotoAndStop(1);
}

bool InGameMenuPanel::isFinished() const
{
    // No record counts as not finished.
    return currentGameData && currentGameData->isFinished();
}

void InGameMenuPanel::onRestartButtonPressed()
{
    playButtonSound();
    if (isFinished() || !cardEngine)
        return;
    // A play counts from its record on, also before a counted move.
    if (!currentGameData && cardEngine->moves == 0) {
        // With no record and no move made there is nothing to lose, so the restart goes out at
        // once. A record, or a single move without one, leads to the question instead.
        emit restartGame();
        return;
    }
    emit askToRestart();
}

void InGameMenuPanel::openAbove(Panel *panel)
{
    panel->setShown(true);
    m_windowsOpen->push(panel);
}

void InGameMenuPanel::onContinueButtonPressed()
{
    setShown(false);
    m_windowsOpen->remove(this);
    // A finished play is not unpaused, though the menu still closes.
    if (cardEngine && !isFinished())
        cardEngine->unpause();
}
