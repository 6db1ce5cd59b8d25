#pragma once

#include "cardLibrary/CardRecord.h"
#include "gameScreen/LentPanels.h"
#include "library/core/IFactory.h"
#include "library/panels/SimplePanel.h"

#include <QDomElement>
#include <QList>

#include <memory>
#include <optional>

class BarButton;
class GameStats;
class CardEngine;
class GameOverPanel;
class InGameMenuPanel;
class InterfaceDisplay;
class OkPopUpPanel;
class QKeyEvent;
class Timer;
class ViewRectClip;
class WindowStack;
class WonGamePanel;
class YesNoPopUpPanel;

// The screen on which one game at a time is played: the top bar of commands,
// the bottom bar with the game's name and its moves, time and score, and
// between them the table of the deal in play (a rules object made per deal by
// the factory). It keeps the deal's play record in the player's statistics,
// asks before a play in progress is given up, and answers the keyboard.
//
// The main menu makes one for the life of the program, lends it the help
// page, the settings panel and the statistics panel, shares its window stack
// with it, calls startGame and then dealCards, passes key releases on while
// the game shows, and calls clearStage once the screen has closed after
// showMainMenu.
class Game : public SimplePanel
{
    Q_OBJECT

public:
    // The actions of the quit confirmation.
    static inline const QString NEW_GAME = QStringLiteral("newGame");
    static inline const QString RESTART_GAME = QStringLiteral("restartGame");
    static inline const QString QUIT_TO_MAIN_MENU = QStringLiteral("quitToMainMenu");
    static inline const QString SHOW_MAIN_MENU = QStringLiteral("showMainMenu");
    static inline const QString LOST_GAME_SOUND = QStringLiteral("LostGameSound");
    static constexpr int MOVE_TIMER_DELAY = 10;
    static constexpr qreal BAR_HEIGHT = 33;

    using Factory = IFactory<CardEngine>;

    // Without a factory the screen makes its rules objects with the game registry.
    Game(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
         std::unique_ptr<Factory> controllerFactory = nullptr, QGraphicsItem *parent = nullptr);
    ~Game() override;

    // The panels the main menu lends, each set once after construction.
    Panel *generalHelpPanel() const { return m_lentPanels.generalHelpPanel; }
    void setGeneralHelpPanel(Panel *panel, std::function<void(const QString &nameCode)> displayGame);
    Panel *settingsPanel() const { return m_lentPanels.settingsPanel; }
    void setSettingsPanel(Panel *panel, std::function<void()> updateSettings);
    StatsPanel *statsPanel() const { return m_lentPanels.statsPanel; }
    void setStatsPanel(StatsPanel *panel);

    // Begins a game of the catalogue; a restart hands in the deck order of the
    // deal it replays. A game without rules says so and goes back to the menu.
    void startGame(const QString &gameName, std::optional<QList<CardRecord>> allCardsRandom = std::nullopt);
    void dealCards();
    // Drops the rules object of the deal.
    void clearStage();
    void setSize(qreal width, qreal height);
    void setBackground(const QString &frameLabel);
    // The application went to the background: the pause menu opens unless a window shows.
    void pause();
    // The keyboard shortcuts, on key release.
    void onEngineKeyDown(const QKeyEvent *event);

    CardEngine *cardEngine() const { return m_cardEngine.get(); }
    QString currentGameName() const { return m_currentGameName; }
    // The play record of the deal, none until its first move.
    std::shared_ptr<PlayRecord> currentGameData() const { return m_currentGameData; }
    InterfaceDisplay *interfaceDisplay() const { return m_interfaceDisplay; }
    WonGamePanel *wonWindow() const { return m_wonWindow; }
    GameOverPanel *gameOverPanel() const { return m_gameOverPanel; }
    InGameMenuPanel *menu() const { return m_menu; }
    YesNoPopUpPanel *quitPopUp() const { return m_quitPopUp; }
    OkPopUpPanel *noRulesPopUp() const { return m_noRulesPopUp; }
    // The table is shown untruncated, so it may be panned.
    bool untruncated() const { return m_untruncated; }

signals:
    void showMainMenu();

private:
    // Top-bar commands; the keys run the same ones.
    void onMenuButtonPressed();
    void onPauseButtonPressed();
    void onNewButtonMenuPressed();
    void onRestartButtonMenuPressed();
    void onFinishButtonPressed();
    void onUndoButtonPressed();
    void onRedoButtonPressed();
    void onTruncateButtonPressed();
    void togglePanel(Panel *panel, const std::function<void()> &prepare = {});
    void onPanelClosed(Panel *panel);
    void onSettingsPanelClosed();

    // The rules object's events.
    void onTimeChanged();
    void onScoreChanged();
    void onMovesChanged();
    void onWonGame();
    void recordPlay();
    void writePlays();
    GameStats *statsOfCurrentGame() const;
    void onLostGame();
    void onUndoLost();

    // Ending and replacing the play.
    bool isFinished() const;
    bool isInProgress() const;
    void resumeUnlessFinished();
    // Sets up the quit confirmation for one of its actions, shows it and pushes it.
    void askQuestion(const QString &action, bool menuPausedGame);
    void showQuestion(const QString &action, bool menuPausedGame);
    void hideQuestion();
    void returnQuestionHome();
    void onYesButtonPressed();
    void onNoButtonPressed();
    void hideMenu();
    void onNewGameButtonWonWindowPressed();
    void onMainMenuButtonWonWindowPressed();
    void startNewGame();
    void restartGame();
    void quitToMainMenu();
    void showNoRules();
    void onNoRulesOk();

    // Keys that act on the window stack.
    void onEscape();
    void onPauseKey();
    bool canFinishByKey() const;

    // Panning the untruncated table.
    void onBackgroundPressed(QPointF scenePos);
    void onBackgroundReleased(QPointF scenePos, bool shiftKey);
    void onMoveTimer();
    void stopPanning();

    void updateCardEngineSettings();
    void applyAutoComplete();
    void refreshLentPanels();
    BarButton *button(const QString &name) const;
    QSizeF stageSize() const;
    qreal stageWidth() const;
    const PlayerOptions &options() const;

    std::shared_ptr<WindowStack> m_windowsOpen;
    std::unique_ptr<Factory> m_controllerFactory;
    std::unique_ptr<CardEngine> m_cardEngine;
    QDomElement m_entry;
    QString m_currentGameName;
    bool m_firstMove = true;
    std::shared_ptr<PlayRecord> m_currentGameData;
    LentPanels m_lentPanels;

    InterfaceDisplay *m_interfaceDisplay;
    ViewRectClip *m_cardEngineStage;
    WonGamePanel *m_wonWindow;
    GameOverPanel *m_gameOverPanel;
    InGameMenuPanel *m_menu;
    YesNoPopUpPanel *m_quitPopUp;
    OkPopUpPanel *m_noRulesPopUp;

    bool m_untruncated = false;

    Timer *m_moveTimer;
    QPointF m_pointer;
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
    QSizeF m_size{970, 600};
};
