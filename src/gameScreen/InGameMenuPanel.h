#pragma once

#include "library/panels/Panel.h"

class CardEngine;
class DialogButton;
class WindowStack;
struct LentPanels;

// The game screen's pause menu. The screen shows it (paused), pushes it on the
// window stack and keeps its fields current; the menu opens the lent panels
// above itself and hands the choices that end the play back as events.
class InGameMenuPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString START_NEW_GAME = QStringLiteral("startNewGame");
    static inline const QString RESTART_GAME = QStringLiteral("restartGame");
    static inline const QString SHOW_MAIN_MENU = QStringLiteral("showMainMenu");

    InGameMenuPanel(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
                    QGraphicsItem *parent = nullptr);

    // The restart button disabled, from a win until the next deal.
    void wonGame();
    // The restart button enabled, at each deal.
    void gameStarted();

    // Kept current by the game screen.
    const LentPanels *lentPanels = nullptr;
    CardEngine *cardEngine = nullptr;
    std::shared_ptr<PlayRecord> currentGameData;
    QString currentGameName;

signals:
    void startNewGame();
    // Only when no play is in progress; with one the menu asks the screen to put its question.
    void restartGame();
    void askToRestart();
    void showMainMenu();

private:
    bool isFinished() const;
    void onRestartButtonPressed();
    void openAbove(Panel *panel);
    void onContinueButtonPressed();

    std::shared_ptr<WindowStack> m_windowsOpen;
    DialogButton *m_restartButton;
    bool m_restartEnabled = true;
};
