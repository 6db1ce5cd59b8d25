/*
 * Runs the screen on which a deal is played. startGame gets a rules object for the game's name,
 * puts it on the stage and connects its signals, which then drive the counters, the play record
 * and the windows for a win or a loss. The bar, the menu and the keys share most of their command
 * handlers. The window stack tells these whether the table is covered, so whoever shows the menu,
 * the question or a lent panel pushes it, and it must come off again before play resumes. A deal
 * needs startGame first and dealCards after it.
 */
#include "gameScreen/Game.h"

#include "cardLibrary/CardEngine.h"
#include "controllers/Config.h"
#include "controllers/ControllerFactory.h"
#include "gameScreen/CounterDisplay.h"
#include "gameScreen/GameOverPanel.h"
#include "gameScreen/InGameMenuPanel.h"
#include "gameScreen/InterfaceDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "gameScreen/TableBackdrop.h"
#include "gameScreen/WonGamePanel.h"
#include "library/display/BarButton.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/records/GameRecord.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/Timer.h"

#include <QGraphicsScene>
#include <QKeyEvent>

namespace {

// One entry of the confirmation table: the command it belongs to and the two texts to show for it.
struct Question
{
    // Refers to one of Game's constants instead of copying it, so it must name something that
    // outlives the static table.
    const QString &action;
    QString title;
    QString text;
};

// Searches a table built on the first call. An action without an entry gets the quit question,
// which agrees with onYesButtonPressed, where whatever is neither a new game nor a restart quits.
const Question &questionFor(const QString &action)
{
    static const Question questions[] = {
        {Game::NEW_GAME, QStringLiteral("START NEW GAME"),
         QStringLiteral("Are you sure you want to start a new game? This game will count as a loss in your "
                        "statistics.")},
        {Game::RESTART_GAME, QStringLiteral("RESTART GAME"),
         QStringLiteral("Are you sure you want to restart the current game? This game will count as a loss in your "
                        "statistics.")},
        {Game::QUIT_TO_MAIN_MENU, QStringLiteral("QUIT GAME"),
         QStringLiteral("Are you sure you want to quit the current game? This game will count as a loss in your "
                        "statistics.")},
    };
    for (const Question &question : questions) {
        if (question.action == action)
            return question;
    }
    return questions[2];
}

// The rules object is placed so that its own coordinates are the screen's.
const QPointF TABLE_ORIGIN(0, -Game::BAR_HEIGHT);

} // namespace

// Takes over the factory it is given, or makes a ControllerFactory when that is null. The children
// are built first and sized last, because setSize reaches the stage and all the windows made here.
Game::Game(std::shared_ptr<SharedObject> sharedObject, std::shared_ptr<WindowStack> windowsOpen,
           std::unique_ptr<Factory> controllerFactory, QGraphicsItem *parent)
    : SimplePanel(std::move(sharedObject), parent),
      m_windowsOpen(std::move(windowsOpen)),
      m_controllerFactory(controllerFactory ? std::move(controllerFactory) : std::make_unique<ControllerFactory>())
{
    m_interfaceDisplay = addNamedChild(QStringLiteral("interfaceDisplay"), AdvancedClip::create<InterfaceDisplay>());

    wireButton(button(QStringLiteral("menuButton")), [this] { onMenuButtonPressed(); });
    wireButton(button(QStringLiteral("pauseButton")), [this] { onPauseButtonPressed(); });
    wireButton(button(QStringLiteral("newButton")), [this] { onNewButtonMenuPressed(); });
    wireButton(button(QStringLiteral("helpButton")),
               [this] { togglePanel(m_lentPanels.generalHelpPanel); });
    wireButton(button(QStringLiteral("statsButton")), [this] { togglePanel(m_lentPanels.statsPanel); });
    wireButton(button(QStringLiteral("settingsButton")),
               [this] { togglePanel(m_lentPanels.settingsPanel, m_lentPanels.updateSettings); });
    wireButton(button(QStringLiteral("finishButton")), [this] { onFinishButtonPressed(); });
    // Their hover looks are the bar's own; a click always runs the command, which may have nothing to do.
    const std::pair<const char *, void (Game::*)()> stateful[] = {{"restartButton", &Game::onRestartButtonMenuPressed},
                                                                  {"undoButton", &Game::onUndoButtonPressed},
                                                                  {"redoButton", &Game::onRedoButtonPressed},
                                                                  {"truncateButton", &Game::onTruncateButtonPressed}};
    for (const auto &[name, command] : stateful) {
        // A click that arrives while the screen is not showing is dropped.
        connect(button(QString::fromLatin1(name)), &ButtonClip::clicked, this, [this, command] {
            if (isShowing())
                (this->*command)();
        });
    }

    // A press starts the pan, a drag merely stores the pointer's place, and the move timer shifts
    // the table until the release.
    TableBackdrop *background = m_interfaceDisplay->background();
    connect(background, &TableBackdrop::pressed, this, &Game::onBackgroundPressed);
    connect(background, &TableBackdrop::dragged, this, [this](QPointF scenePos) { m_pointer = mapFromScene(scenePos); });
    connect(background, &TableBackdrop::released, this, &Game::onBackgroundReleased);

    m_cardEngineStage = m_interfaceDisplay->addNamedChild(QStringLiteral("cardEngineStage"),
                                                          AdvancedClip::create<ViewRectClip>());
    // The stage lies one bar height down and the rules object one bar height up inside it, so the
    // two shifts cancel out.
    m_cardEngineStage->setY(BAR_HEIGHT);

    // The member is named explicitly because the parameter of the same name was moved into the
    // base class and no longer holds the object.
    m_wonWindow = addNamedChild(QStringLiteral("wonWindow"), AdvancedClip::create<WonGamePanel>(this->sharedObject));
    connect(m_wonWindow, &WonGamePanel::startNewGame, this, &Game::onNewGameButtonWonWindowPressed);
    connect(m_wonWindow, &WonGamePanel::quitToMainMenu, this, &Game::onMainMenuButtonWonWindowPressed);
    m_gameOverPanel = addNamedChild(QStringLiteral("gameOverPanel"), AdvancedClip::create<GameOverPanel>());
    m_gameOverPanel->setVisible(false);
    m_menu = addNamedChild(QStringLiteral("menu"),
                           AdvancedClip::create<InGameMenuPanel>(this->sharedObject, m_windowsOpen));
    // The menu gets a pointer to this struct, so panels lent later reach it without another call.
    m_menu->lentPanels = &m_lentPanels;
    connect(m_menu, &InGameMenuPanel::startNewGame, this, &Game::onNewButtonMenuPressed);
    connect(m_menu, &InGameMenuPanel::restartGame, this, &Game::restartGame);
    connect(m_menu, &InGameMenuPanel::showMainMenu, this, &Game::onMenuButtonPressed);
    m_quitPopUp = addNamedChild(QStringLiteral("quitPopUp"),
                                AdvancedClip::create<YesNoPopUpPanel>(this->sharedObject,
                                                                      [this] { onYesButtonPressed(); },
                                                                      [this] { onNoButtonPressed(); }));
    // With false, answering No does not resume play: the table stays paused as the menu left it.
    connect(m_menu, &InGameMenuPanel::askToRestart, this,
            [this] { askQuestion(RESTART_GAME, false); });
    // A question that fades out is still visible when hideQuestion returns, so its way back to
    // this screen waits for the end of the fade.
    connect(m_quitPopUp, &Panel::fadeTimerComplete, this, &Game::returnQuestionHome);
    m_noRulesPopUp = addNamedChild(QStringLiteral("noRulesPopUp"),
                                   AdvancedClip::create<OkPopUpPanel>(this->sharedObject, [this] { onNoRulesOk(); }));

    m_moveTimer = new Timer(MOVE_TIMER_DELAY, 0, this);
    connect(m_moveTimer, &Timer::timer, this, &Game::onMoveTimer);
    setSize(m_size.width(), m_size.height());
}

Game::~Game()
{
    // Goes through clearStage so that the signals are cut and the menu's pointer is cleared before
    // the rules object is destroyed.
    clearStage();
}

// --- lent panels -------------------------------------------------------------

void Game::setGeneralHelpPanel(Panel *panel, std::function<void(const QString &nameCode)> displayGame)
{
    // The panel is lent, not owned, so the old one is disconnected and not deleted. Doing this
    // first also keeps a panel that is set twice from reporting its closing twice.
    if (m_lentPanels.generalHelpPanel)
        disconnect(m_lentPanels.generalHelpPanel, nullptr, this, nullptr);
    m_lentPanels.generalHelpPanel = panel;
    m_lentPanels.displayGame = std::move(displayGame);
    if (panel)
        connect(panel, &SimplePanel::panelClosed, this, [this, panel] { onPanelClosed(panel); });
}

void Game::setSettingsPanel(Panel *panel, std::function<void()> updateSettings)
{
    if (m_lentPanels.settingsPanel)
        disconnect(m_lentPanels.settingsPanel, nullptr, this, nullptr);
    m_lentPanels.settingsPanel = panel;
    m_lentPanels.updateSettings = std::move(updateSettings);
    if (panel)
        connect(panel, &SimplePanel::panelClosed, this, &Game::onSettingsPanelClosed);
}

void Game::setStatsPanel(StatsPanel *panel)
{
    if (m_lentPanels.statsPanel)
        disconnect(m_lentPanels.statsPanel, nullptr, this, nullptr);
    m_lentPanels.statsPanel = panel;
    if (panel)
        connect(panel, &SimplePanel::panelClosed, this, [this, panel] { onPanelClosed(panel); });
}

// Opens the panel when no window is open and closes it when it is the only one; in any other
// state, or without a table, it does nothing. The optional prepare runs on opening only, before
// the panel is shown.
void Game::togglePanel(Panel *panel, const std::function<void()> &prepare)
{
    if (!panel || !m_cardEngine)
        return;
    if (m_windowsOpen->isEmpty()) {
        playButtonSound();
        if (prepare)
            prepare();
        panel->setShown(true);
        m_windowsOpen->push(panel);
        m_cardEngine->pause();
    } else if (m_windowsOpen->length() == 1 && m_windowsOpen->top() == panel) {
        playButtonSound();
        panel->setShown(false);
        m_windowsOpen->remove(panel);
        resumeUnlessFinished();
    }
}

// The main menu takes the closed panel off the stack; play goes on once no other window is open.
void Game::onPanelClosed(Panel *panel)
{
    // The closed panel may or may not still be on the stack, so it is discounted if present. With
    // it alone, 1 > 1 is false and play resumes; with the menu open as well, 2 > 1 keeps the
    // pause.
    const bool othersOpen = m_windowsOpen->length() > (m_windowsOpen->contains(panel) ? 1 : 0);
    if (m_cardEngine && !othersOpen)
        resumeUnlessFinished();
}

void Game::onSettingsPanelClosed()
{
    // The new options are applied before play can resume, so the next move already follows them.
    if (m_cardEngine)
        updateCardEngineSettings();
    onPanelClosed(m_lentPanels.settingsPanel);
}

void Game::refreshLentPanels()
{
    if (m_lentPanels.statsPanel)
        m_lentPanels.statsPanel->displayStats(m_currentGameName, false);
    // The callback is tested along with the panel, because calling an empty std::function throws.
    if (m_lentPanels.generalHelpPanel && m_lentPanels.displayGame)
        m_lentPanels.displayGame(m_currentGameName);
}

// --- starting and ending a deal ---------------------------------------------

void Game::startGame(const QString &gameName, std::optional<QList<CardRecord>> allCardsRandom)
{
    // startNewGame passes m_currentGameName itself, so gameName may be a reference to this very
    // member.
    m_currentGameName = gameName;
    m_menu->currentGameName = gameName;
    // Only this screen's hold on the record is dropped. The record stays in the player's list, so
    // a play that was abandoned remains the loss it was entered as.
    m_currentGameData.reset();
    m_menu->currentGameData.reset();
    clearStage();

    m_cardEngine = m_controllerFactory->newInstanceForData(gameName);
    // Looked up before the null test, because showNoRules takes the game's full name from it.
    m_entry = Config::gameByCode(gameName);
    if (!m_cardEngine) {
        showNoRules();
        return;
    }
    m_cardEngine->setParentItem(m_cardEngineStage);
    m_cardEngine->setPos(TABLE_ORIGIN);
    // This call cannot be left to updateCardEngineSettings, which skips it for games that do not
    // allow automatic completion: here is where the finish button gets hidden for them.
    applyAutoComplete();

    m_interfaceDisplay->setEnabledLook(QStringLiteral("undoButton"), false);
    m_interfaceDisplay->setEnabledLook(QStringLiteral("redoButton"), false);
    m_interfaceDisplay->setEnabledLook(QStringLiteral("restartButton"), true);
    m_menu->gameStarted();
    // Every new table starts with its fans squeezed.
    m_untruncated = false;
    m_interfaceDisplay->setUntruncatedLook(false);

    m_interfaceDisplay->gameNameText()->setText(Config::fullName(m_entry).toUpper());
    m_interfaceDisplay->counter(QStringLiteral("movesText"))->setValue(QStringLiteral("0"));
    m_interfaceDisplay->counter(QStringLiteral("timeText"))->setValue(formatTime(0));
    m_interfaceDisplay->counter(QStringLiteral("scoreText"))->setValue(QStringLiteral("0"));

    // An order handed over by restartGame has to be in place before setup(); startNewGame passes
    // none.
    m_cardEngine->allCardsRandom = std::move(allCardsRandom);
    m_cardEngine->setup();

    CardEngine *engine = m_cardEngine.get();
    // Connected after setup(), so signals sent during it do not reach these handlers; the counters
    // were set to zero by hand above.
    connect(engine, &CardEngine::timeChanged, this, &Game::onTimeChanged);
    connect(engine, &CardEngine::scoreChanged, this, &Game::onScoreChanged);
    connect(engine, &CardEngine::movesChanged, this, &Game::onMovesChanged);
    connect(engine, &CardEngine::gameWon, this, &Game::onWonGame);
    connect(engine, &CardEngine::gameLost, this, &Game::onLostGame);
    connect(engine, &CardEngine::undoGameLost, this, &Game::onUndoLost);

    updateCardEngineSettings();
    m_menu->cardEngine = engine;
    refreshLentPanels();
    m_gameOverPanel->setVisible(false);
    m_wonWindow->setShown(false);
    // Lets the first counted move create the play's record. recordPlay clears the flag, so without
    // statistics to write to it is not tried again on each move.
    m_firstMove = true;
    // The new rules object has not been given a size yet; setSize passes it on.
    const QSizeF stage = stageSize();
    setSize(stage.width(), stage.height());
}

void Game::showNoRules()
{
    m_interfaceDisplay->gameNameText()->setText(Config::fullName(m_entry).toUpper());
    m_noRulesPopUp->setText(QStringLiteral("Error"),
                            QStringLiteral("This game cannot be played yet: its rules are still to come. "
                                           "Please choose another game."));
    // The notice is not pushed onto the window stack. With no rules object the keys do nothing
    // except Escape, which closes it through onNoRulesOk.
    m_noRulesPopUp->setShown(true);
}

void Game::onNoRulesOk()
{
    playButtonSound();
    m_noRulesPopUp->setShown(false);
    quitToMainMenu();
}

void Game::dealCards()
{
    // After a startGame that found no rules this does nothing, so callers can make both calls
    // without a test between them.
    if (m_cardEngine)
        m_cardEngine->dealCards();
}

void Game::clearStage()
{
    stopPanning();
    // A second call ends here, as when startNewGame clears the stage and startGame clears it
    // again.
    if (!m_cardEngine)
        return;
    m_cardEngine->clearStage();
    disconnect(m_cardEngine.get(), nullptr, this, nullptr);
    // The menu holds a plain pointer, so it is cleared before the object goes.
    m_menu->cardEngine = nullptr;
    m_cardEngine.reset();
}

void Game::updateCardEngineSettings()
{
    // Needs a rules object; startGame and onSettingsPanelClosed make sure of one before they call.
    const PlayerOptions &options = this->options();
    m_cardEngine->showAnimations = options.showAnimations;
    m_cardEngine->playSounds = options.playSounds;
    m_cardEngine->setShowPlaceholderNumbers(options.showPlaceholderNumbers);
    // Mirrors the option within its range: the slowest setting yields the fastest constant and the
    // reverse. With limits of 1 and 10, a setting of 3 would give 10 - (3 - 1) = 8.
    m_cardEngine->cardMoveSpeed = PlayerOptions::FASTEST_CARD_MOVE_SPEED
                                  - (options.cardMoveSpeed - PlayerOptions::SLOWEST_CARD_MOVE_SPEED);
    if (Config::isTrue(m_entry, Config::AUTO_COMPLETE_ENABLED))
        applyAutoComplete();
}

void Game::applyAutoComplete()
{
    // Automatic moves and the finish button exclude each other: an allowed game has one or the
    // other depending on the player's option, and a game that does not allow completion has
    // neither.
    const bool allowed = Config::isTrue(m_entry, Config::AUTO_COMPLETE_ENABLED);
    m_cardEngine->moveCardsToFinalSlotsAutomatically = allowed && options().autoComplete;
    button(QStringLiteral("finishButton"))->setVisible(allowed && !options().autoComplete);
}

const PlayerOptions &Game::options() const
{
    // Static, so that the reference returned when there is no player outlives the call.
    static const PlayerOptions defaults;
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    return player ? *player->options : defaults;
}

// --- the rules object's events ----------------------------------------------

void Game::onTimeChanged()
{
    m_interfaceDisplay->counter(QStringLiteral("timeText"))->setValue(formatTime(m_cardEngine->time));
    // The record follows the clock in memory; writePlays flushes it when the play begins, is lost
    // or ends.
    if (m_currentGameData)
        m_currentGameData->time = m_cardEngine->time;
    // A longer text widens its counter, so the row of counters is laid out again.
    m_interfaceDisplay->alignCounters(stageWidth());
}

void Game::onScoreChanged()
{
    m_interfaceDisplay->counter(QStringLiteral("scoreText"))->setValue(QString::number(m_cardEngine->score));
    if (m_currentGameData)
        m_currentGameData->score = m_cardEngine->score;
    m_interfaceDisplay->alignCounters(stageWidth());
}

void Game::onMovesChanged()
{
    CardEngine &engine = *m_cardEngine;
    m_interfaceDisplay->counter(QStringLiteral("movesText"))->setValue(QString::number(engine.moves));
    // The first counted move creates the record with the current counts; later moves update it.
    if (m_currentGameData)
        m_currentGameData->moves = engine.moves;
    else if (m_firstMove)
        recordPlay();
    // With three steps stored, undoNumber 2 is the last one, which leaves nothing to redo. After
    // an undo the number is lower, and onUndoButtonPressed sets the looks itself.
    if (engine.undoNumber == engine.undoArray.length() - 1) {
        m_interfaceDisplay->setEnabledLook(QStringLiteral("redoButton"), false);
        m_interfaceDisplay->setEnabledLook(QStringLiteral("undoButton"), true);
    }
    m_interfaceDisplay->alignCounters(stageWidth());
}

// The deal's record, in progress and counted as a loss until the play ends.
void Game::recordPlay()
{
    m_firstMove = false;
    GameStats *stats = statsOfCurrentGame();
    if (!stats)
        return;
    m_currentGameData = std::make_shared<PlayRecord>(m_cardEngine->moves, m_cardEngine->time, m_cardEngine->score);
    // The list and m_currentGameData share one object, so later changes to time, score and moves
    // show up in the player's list without another store.
    stats->lossesData.append(m_currentGameData);
    m_menu->currentGameData = m_currentGameData;
    writePlays();
}

// Play records are written in place. A play that begins or ends is written
// out at once, before anything else can happen: a win finished by automatic
// moves is kept even if the program is killed the moment after.
void Game::writePlays()
{
    if (sharedObject)
        sharedObject->flush();
}

GameStats *Game::statsOfCurrentGame() const
{
    GameData *gameData = sharedObjectGameData();
    if (!gameData)
        return nullptr;
    // A reference into the player's data: a game without an entry gets one here, and assigning to
    // it stores the new record.
    std::shared_ptr<GameRecord> &record = (*gameData)[m_currentGameName];
    if (!record)
        record = std::make_shared<GameRecord>();
    return record->stats.get();
}

void Game::onWonGame()
{
    // A win always leaves its record, even one that came without a counted move.
    if (!m_currentGameData)
        recordPlay();
    // Without a player there are no statistics to change, but the won window below still appears.
    if (GameStats *stats = m_currentGameData ? statsOfCurrentGame() : nullptr) {
        // Found by identity: records that a download appended meanwhile stay where they are.
        stats->lossesData.removeAll(m_currentGameData);
        // The same record moves from the losses to the wins, so the play does not count twice.
        stats->winsData.append(m_currentGameData);
        m_currentGameData->status = PlayRecord::STATUS_NOT_UPLOADED;
        writePlays();
    }
    // Asked for after the record has moved, so that the figures can include this win.
    m_wonWindow->displayStats(m_currentGameName, m_cardEngine->showAnimations);
    m_wonWindow->setShown(true);
    m_interfaceDisplay->setEnabledLook(QStringLiteral("undoButton"), false);
    m_interfaceDisplay->setEnabledLook(QStringLiteral("redoButton"), false);
    m_interfaceDisplay->setEnabledLook(QStringLiteral("restartButton"), false);
    m_menu->wonGame();
    refreshLentPanels();
}

void Game::onLostGame()
{
    // The play is over unless it is undone: its last counts are kept now.
    if (m_currentGameData)
        writePlays();
    if (m_cardEngine->playSounds)
        SoundPlayer::instance().play(LOST_GAME_SOUND);
    // The panel is shown without being pushed onto the window stack, so the undo key still works;
    // a loss that is undone hides the panel through onUndoLost.
    m_gameOverPanel->setVisible(true);
}

void Game::onUndoLost()
{
    m_gameOverPanel->setVisible(false);
}

// --- commands of the top bar ------------------------------------------------

void Game::onPauseButtonPressed()
{
    if (!m_cardEngine)
        return;
    playButtonSound();
    m_menu->setShown(true);
    // While the menu is on the stack, the keys for undo, redo and a new game do nothing.
    m_windowsOpen->push(m_menu);
    m_cardEngine->pause();
}

void Game::onFinishButtonPressed()
{
    playButtonSound();
    // Never under a window: the new-deal question leaves the table running.
    if (m_cardEngine && m_cardEngine->allowInteraction() && m_windowsOpen->isEmpty())
        m_cardEngine->addAnyCardsPossibleToFinalSlots(true);
}

void Game::onUndoButtonPressed()
{
    if (!m_cardEngine)
        return;
    CardEngine &engine = *m_cardEngine;
    engine.undo();
    // The value -1 stands before the first step: everything has been undone.
    if (engine.undoNumber == -1)
        m_interfaceDisplay->setEnabledLook(QStringLiteral("undoButton"), false);
    if (engine.moves > 0 && !engine.undoArray.isEmpty())
        m_interfaceDisplay->setEnabledLook(QStringLiteral("redoButton"), true);
}

void Game::onRedoButtonPressed()
{
    if (!m_cardEngine)
        return;
    CardEngine &engine = *m_cardEngine;
    engine.redo();
    // At the last stored step there is nothing left to redo.
    if (engine.undoNumber == engine.undoArray.length() - 1)
        m_interfaceDisplay->setEnabledLook(QStringLiteral("redoButton"), false);
    if (engine.moves > 0 && !engine.undoArray.isEmpty())
        m_interfaceDisplay->setEnabledLook(QStringLiteral("undoButton"), true);
}

void Game::onTruncateButtonPressed()
{
    if (!m_cardEngine)
        return;
    playButtonSound();
    m_cardEngine->toggleTruncation();
    // The flag mirrors a state that the rules object toggles for itself, so the two must flip
    // together; startGame sets it back for each new table.
    m_untruncated = !m_untruncated;
    m_interfaceDisplay->setUntruncatedLook(m_untruncated);
    // Panning is possible only while the fans are untruncated, so the table goes back to its home
    // place, from which it could otherwise not be dragged back.
    stopPanning();
    m_cardEngine->setPos(TABLE_ORIGIN);
}

// --- the play and its end ---------------------------------------------------

bool Game::isFinished() const
{
    return m_currentGameData && m_currentGameData->isFinished();
}

// A play counts from its first counted move or its record, whichever came first.
bool Game::isInProgress() const
{
    return m_cardEngine && !isFinished() && (m_cardEngine->moves > 0 || m_currentGameData);
}

void Game::resumeUnlessFinished()
{
    // A finished play stays paused, so closing a window after a win does not start the clock
    // again.
    if (m_cardEngine && !isFinished())
        m_cardEngine->unpause();
}

// Fills and shows the popup but does not pause; that is left to the callers. The action is kept
// for onYesButtonPressed, and menuPausedGame tells onNoButtonPressed whether to resume.
void Game::askQuestion(const QString &action, bool menuPausedGame)
{
    const Question &question = questionFor(action);
    m_quitPopUp->action = action;
    m_quitPopUp->menuPausedGame = menuPausedGame;
    m_quitPopUp->setText(question.title, question.text);
    m_quitPopUp->setShown(true);
    m_windowsOpen->push(m_quitPopUp);
}

void Game::showQuestion(const QString &action, bool menuPausedGame)
{
    // The lent panels stand above the whole screen; a question asked over one goes above it.
    const Panel *lentOpen = nullptr;
    for (const Panel *lent : {m_lentPanels.generalHelpPanel, m_lentPanels.settingsPanel,
                              static_cast<Panel *>(m_lentPanels.statsPanel)}) {
        // Visibility alone is not enough, because a panel can stay visible while it fades out
        // after leaving the stack.
        if (lent && lent->isVisible() && m_windowsOpen->contains(lent))
            lentOpen = lent;
    }
    if (lentOpen) {
        // Changing the parent keeps the position's numbers but not its place on the screen. This
        // screen's origin is therefore first expressed in the new parent's coordinates, or in the
        // scene's when the panel has no parent.
        QGraphicsItem *above = lentOpen->parentItem();
        const QPointF origin = above ? above->mapFromItem(this, 0, 0) : mapToScene(0, 0);
        m_quitPopUp->setParentItem(above);
        m_quitPopUp->setPos(origin);
        m_quitPopUp->setZValue(lentOpen->zValue() + 1);
    }
    askQuestion(action, menuPausedGame);
}

void Game::hideQuestion()
{
    m_quitPopUp->setShown(false);
    m_windowsOpen->remove(m_quitPopUp);
    // If the popup vanished at once it goes home now; if it is still fading, the end of the fade
    // brings it back.
    if (!m_quitPopUp->isVisible())
        returnQuestionHome();
}

// Back among the screen's own windows once it is out of sight, for the next question.
void Game::returnQuestionHome()
{
    if (m_quitPopUp->parentItem() == this)
        return;
    m_quitPopUp->setParentItem(this);
    m_quitPopUp->setPos(0, 0);
    m_quitPopUp->setZValue(0);
}

void Game::onNewButtonMenuPressed()
{
    playButtonSound();
    // Without a play in progress there is no loss to warn about, so the new deal starts at once.
    if (!isInProgress()) {
        onNewGameButtonWonWindowPressed();
        return;
    }
    // Asked from the top bar, the clock runs on.
    showQuestion(NEW_GAME, false);
}

void Game::onRestartButtonMenuPressed()
{
    if (!m_cardEngine)
        return;
    playButtonSound();
    // A finished play cannot be restarted, and a second press while the question is open must not
    // push it again.
    if (isFinished() || m_windowsOpen->contains(m_quitPopUp))
        return;
    if (!isInProgress()) {
        restartGame();
        return;
    }
    // Read before showQuestion, which pushes the question and so fills the stack. If another
    // window was open already, answering No must not resume play under it.
    const bool pausedByQuestion = m_windowsOpen->isEmpty();
    showQuestion(RESTART_GAME, pausedByQuestion);
    m_cardEngine->pause();
}

void Game::onMenuButtonPressed()
{
    playButtonSound();
    // Past this test m_cardEngine is set, because isInProgress() requires it.
    if (!isInProgress()) {
        hideMenu();
        quitToMainMenu();
        return;
    }
    m_cardEngine->pause();
    // The argument is evaluated before the call, so it tells whether the stack was empty before
    // the question was pushed.
    showQuestion(QUIT_TO_MAIN_MENU, m_windowsOpen->isEmpty());
}

void Game::onYesButtonPressed()
{
    playButtonSound();
    hideQuestion();
    // The record already stands among the losses, so giving up changes its status but does not
    // move it.
    if (m_currentGameData) {
        m_currentGameData->status = PlayRecord::STATUS_NOT_UPLOADED;
        writePlays();
    }
    hideMenu();
    const QString action = m_quitPopUp->action;
    if (action == NEW_GAME)
        startNewGame();
    else if (action == RESTART_GAME)
        restartGame();
    else
        quitToMainMenu();
}

void Game::onNoButtonPressed()
{
    playButtonSound();
    hideQuestion();
    // Play resumes only if the question itself caused the pause; otherwise the clock is still
    // running or another window holds it.
    if (m_quitPopUp->menuPausedGame)
        resumeUnlessFinished();
}

void Game::hideMenu()
{
    // The test lets the paths that end a deal call this whether or not the menu is open.
    if (!m_menu->isShowing())
        return;
    m_menu->setShown(false);
    m_windowsOpen->remove(m_menu);
}

void Game::onNewGameButtonWonWindowPressed()
{
    hideMenu();
    m_wonWindow->setShown(false);
    m_gameOverPanel->setVisible(false);
    startNewGame();
}

void Game::onMainMenuButtonWonWindowPressed()
{
    m_wonWindow->setShown(false);
    m_gameOverPanel->setVisible(false);
    quitToMainMenu();
}

void Game::startNewGame()
{
    clearStage();
    startGame(m_currentGameName);
    dealCards();
}

void Game::restartGame()
{
    if (!m_cardEngine)
        return;
    hideMenu();
    // Copied before clearStage destroys the object that holds it.
    std::optional<QList<CardRecord>> order = m_cardEngine->allCardsRandom;
    clearStage();
    startGame(m_currentGameName, std::move(order));
    dealCards();
}

void Game::quitToMainMenu()
{
    emit showMainMenu();
}

// --- keys --------------------------------------------------------------------

void Game::onEngineKeyDown(const QKeyEvent *event)
{
    const int key = event->key();
    // A phone's Back key is its Escape.
    const bool escape = key == Qt::Key_Escape || key == Qt::Key_Back;
    if (!m_cardEngine) {
        if (escape && m_noRulesPopUp->isShowing())
            onNoRulesOk();
        return;
    }
    const bool noWindow = m_windowsOpen->isEmpty();
    if (escape) {
        // Escape is handled ahead of the switch because it has work to do both with and without
        // open windows.
        onEscape();
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
    // Keys that change or leave the table act only when no window covers it.
    case Qt::Key_Z:
        if (noWindow)
            onUndoButtonPressed();
        break;
    case Qt::Key_Y:
        if (noWindow)
            onRedoButtonPressed();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_C:
        if (canFinishByKey())
            m_cardEngine->addAnyCardsPossibleToFinalSlots();
        break;
    case Qt::Key_P:
        onPauseKey();
        break;
    case Qt::Key_M:
    case Qt::Key_Q:
        if (noWindow)
            onMenuButtonPressed();
        break;
    case Qt::Key_N:
        if (noWindow)
            onNewButtonMenuPressed();
        break;
    case Qt::Key_R:
        // No window test here: the handler itself refuses when the play is finished or a question
        // is already open.
        onRestartButtonMenuPressed();
        break;
    case Qt::Key_T:
        onTruncateButtonPressed();
        break;
    case Qt::Key_H:
        // The three panel keys can be passed on unchecked, since togglePanel acts only on an empty
        // stack or on one that holds just that panel.
        togglePanel(m_lentPanels.generalHelpPanel);
        break;
    case Qt::Key_S:
        togglePanel(m_lentPanels.statsPanel);
        break;
    case Qt::Key_X:
        togglePanel(m_lentPanels.settingsPanel, m_lentPanels.updateSettings);
        break;
    default:
        break;
    }
}

// Pops and hides the top window without its "panelClosed", so nothing pops the stack twice.
void Game::onEscape()
{
    // With nothing open, Escape opens the pause menu. The won window is tested separately because
    // it is not kept on the stack.
    if (m_windowsOpen->isEmpty()) {
        if (!m_wonWindow->isVisible())
            onPauseButtonPressed();
        return;
    }
    SimplePanel *top = m_windowsOpen->top();
    // The question goes through hideQuestion, which also returns it to this screen if it was
    // placed over a lent panel.
    if (top == m_quitPopUp) {
        hideQuestion();
    } else if (top) {
        m_windowsOpen->pop();
        top->setShown(false);
    }
    // Escape from a question asked over the menu leaves the menu open and the game paused; play
    // resumes when the last window has gone.
    if (m_windowsOpen->isEmpty())
        resumeUnlessFinished();
    playButtonSound();
}

void Game::onPauseKey()
{
    if (m_windowsOpen->isEmpty()) {
        onPauseButtonPressed();
    } else if (m_windowsOpen->length() == 1 && m_menu->isShowing()) {
        hideMenu();
        resumeUnlessFinished();
        playButtonSound();
    }
}

// Only with no window open, so that no card moves under a question.
bool Game::canFinishByKey() const
{
    // Relies on m_cardEngine being set, which onEngineKeyDown has checked. With automatic moves
    // switched on the key is refused.
    return m_windowsOpen->isEmpty() && m_cardEngine->allowInteraction()
           && Config::isTrue(m_entry, Config::AUTO_COMPLETE_ENABLED)
           && !m_cardEngine->moveCardsToFinalSlotsAutomatically;
}

void Game::pause()
{
    if (!m_cardEngine)
        return;
    // Tested by visibility and not through the stack, because the won window is shown without
    // being pushed. A single visible one is enough to leave things as they are.
    const QList<const QGraphicsItem *> windows{m_menu, m_wonWindow, m_quitPopUp, m_lentPanels.generalHelpPanel,
                                               m_lentPanels.statsPanel, m_lentPanels.settingsPanel};
    for (const QGraphicsItem *window : windows) {
        if (window && window->isVisible())
            return;
    }
    onPauseButtonPressed();
}

// --- panning -------------------------------------------------------------------

void Game::onBackgroundPressed(QPointF scenePos)
{
    if (!m_cardEngine || !m_untruncated)
        return;
    m_pointer = mapFromScene(scenePos);
    const QPointF table = mapFromItem(m_cardEngineStage, m_cardEngine->pos());
    // The grip on the table: with the pointer at 300 and the table at 100 the offset is 200, so
    // dragging to 340 puts the table at 140.
    m_xOffset = m_pointer.x() - table.x();
    m_yOffset = m_pointer.y() - table.y();
    m_moveTimer->start();
}

// Any release ends the pan, wherever the pointer lets go.
void Game::onBackgroundReleased(QPointF scenePos, bool shiftKey)
{
    // The running timer is the sign of a pan; a release without one is ignored.
    if (!m_moveTimer->running())
        return;
    stopPanning();
    if (m_cardEngine)
        m_cardEngine->onCardMouseUp(PointerEvent{nullptr, scenePos, shiftKey});
}

void Game::onMoveTimer()
{
    if (!m_cardEngine)
        return;
    const QPointF table(m_pointer.x() - m_xOffset, m_pointer.y() - m_yOffset);
    // Turns the screen position back into the stage's coordinates, the reverse of the mapping made
    // when the pan began.
    m_cardEngine->setPos(m_cardEngineStage->mapFromItem(this, table));
}

void Game::stopPanning()
{
    m_moveTimer->stop();
}

// --- layout ------------------------------------------------------------------

void Game::setSize(qreal width, qreal height)
{
    m_size = QSizeF(width, height);
    // The rules object gets the full size because its coordinates are the screen's, while the
    // stage's view below loses a bar at the top and one at the bottom.
    if (m_cardEngine)
        m_cardEngine->setSize(width, height);
    m_cardEngineStage->setViewRect(QRectF(0, 0, width, height - 2 * BAR_HEIGHT));
    m_interfaceDisplay->layOut(width, height, stageWidth());
    for (Panel *window : std::initializer_list<Panel *>{m_wonWindow, m_menu, m_quitPopUp, m_noRulesPopUp})
        window->setSize(width, height);
    // Sits 15 units from the right edge and 15 above the bottom bar, so its own size must be known
    // by now.
    m_gameOverPanel->setPos(width - m_gameOverPanel->width() - 15, height - m_gameOverPanel->height() - 15 - BAR_HEIGHT);
}

void Game::setBackground(const QString &frameLabel)
{
    m_interfaceDisplay->background()->gotoAndStop(frameLabel);
    for (Panel *window : std::initializer_list<Panel *>{m_wonWindow, m_menu, m_quitPopUp, m_noRulesPopUp})
        window->setBackground(frameLabel);
}

BarButton *Game::button(const QString &name) const
{
    return m_interfaceDisplay->button(name);
}

QSizeF Game::stageSize() const
{
    // A scene width of 1 or less counts as not set yet; then, or outside a scene, the size last
    // given to setSize is used.
    if (scene() && scene()->sceneRect().width() > 1)
        return scene()->sceneRect().size();
    return m_size;
}

qreal Game::stageWidth() const
{
    return stageSize().width();
}
