/*
 * Runs the program's shell: the preloader with the login screens, the main menu and the game as
 * layers over one another, with the dialogs above them. init builds it once, when the item enters
 * a scene; the game, the login screens and the panels come from makers when first needed. A choice
 * in the list sets currentGameName and startGame opens the game's layer; onShowMainMenu leads back
 * to a refreshed list. The parts share the store, the current player and windowsOpen, and the
 * player's options keep the filter, the sort and the background.
 */
#include "mainMenu/MainMenu.h"

#include "accounts/BackgroundThumbnail.h"
#include "accounts/ChangeBackgroundPanel.h"
#include "accounts/ChangeEmailPanel.h"
#include "accounts/ChangePasswordPanel.h"
#include "accounts/GameSettingsPanel.h"
#include "accounts/LoginRegister.h"
#include "accounts/StatsManager.h"
#include "accounts/UserSettingsPanel.h"
#include "controllers/Config.h"
#include "gameScreen/StatsPanel.h"
#include "library/core/GlobalVars.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/DialogButton.h"
#include "library/display/InputText.h"
#include "library/display/ScrollableClip.h"
#include "library/display/Stage.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/effects/Effect.h"
#include "library/effects/FadeZoomFromPoint.h"
#include "library/panels/IconButton.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/utils/SoundPlayer.h"
#include "mainMenu/AllStatsPanel.h"
#include "mainMenu/CreditsPanel.h"
#include "mainMenu/FilterDropDown.h"
#include "mainMenu/FilterEntryDisplay.h"
#include "mainMenu/GameFilter.h"
#include "mainMenu/GameList.h"
#include "mainMenu/HotkeysPanel.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MainMenuMiddleDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/PlayTotals.h"
#include "mainMenu/PreloaderDisplay.h"
#include "mainMenu/StartGamePanel.h"
#include "mainMenu/Styles.h"
#include "mainMenu/SystemRequirementsPanel.h"
#include "mainMenu/TerminologyPanel.h"
#include "mainMenu/TypeHeaders.h"
#include "mainMenu/TypeHeadersDisplay.h"
#include "mainMenu/VersionHistoryPanel.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace {
// The item's own visibility, whatever its layer's.
bool shows(const QGraphicsItem *item)
{
    // isVisible is also false while a parent is hidden; asked against the parent, the bars can be
    // laid out correctly before the menu's layer shows.
    return item->isVisibleTo(item->parentItem());
}

// How the dialogs stand over the layers, and the info panels in the main menu's clip,
// from the bottom up, whichever of them is made first.
const QList<const QMetaObject *> DIALOGS_OVER_LAYERS{
    &StartGamePanel::staticMetaObject,        &StatsPanel::staticMetaObject,
    &AllStatsPanel::staticMetaObject,         &TerminologyPanel::staticMetaObject,
    &HotkeysPanel::staticMetaObject,          &GameSettingsPanel::staticMetaObject,
    &UserSettingsPanel::staticMetaObject,     &ChangeBackgroundPanel::staticMetaObject,
    &ChangePasswordPanel::staticMetaObject,   &ChangeEmailPanel::staticMetaObject,
    &OkPopUpPanel::staticMetaObject};
// The drop-downs are there from start-up and stand last in the list, so an info panel made later
// is slipped in beneath them.
const QList<const QMetaObject *> PANELS_IN_MENU{&CreditsPanel::staticMetaObject,
                                                &SystemRequirementsPanel::staticMetaObject,
                                                &VersionHistoryPanel::staticMetaObject,
                                                &FilterDropDown::staticMetaObject};

// An effect carries its own direction, so a layer takes two of them: Transition::IN to open and
// Transition::OUT to close.
Effect *layerEffect(int direction, QObject *owner)
{
    return new Effect(Transition::kind<FadeZoomFromPoint>(), MainMenu::LAYER_EFFECT_SECONDS, direction, std::nullopt,
                      {{QStringLiteral("startPoint"), MainMenu::LAYER_EFFECT_START},
                       {QStringLiteral("endPoint"), QPointF(0, 0)}},
                      owner);
}
} // namespace

// The edition has to be set before init, which reads it to decide on the search box, the hover
// frames and the download icons. The rules are only held here until makeGame passes them on.
MainMenu::MainMenu(const QString &edition, const QString &storeDirectory, std::unique_ptr<Game::Factory> rules)
    : m_storeDirectory(storeDirectory), m_rules(std::move(rules)), windowsOpen(std::make_shared<WindowStack>())
{
    GlobalVars::VERSION = edition;
    Styles styles;
    AdvancedClip::globalStyleTable = &styles.getStyleTable();
}

MainMenu::~MainMenu()
{
    // Before the item tree goes: the list still has rows of its own to drop.
    delete gameList;
    // Null if the item never entered a scene, since only init opens the store.
    if (m_store)
        m_store->flush();
}

// Building waits for the scene, because init looks for the stage among the scene's views.
QVariant MainMenu::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged && !m_initialised && value.value<QGraphicsScene *>()) {
        // Raised before init is called, so that no further scene change, even one during it,
        // builds the menu twice.
        m_initialised = true;
        init();
    }
    return SimplePanel::itemChange(change, value);
}

// The order counts. The store opens before anyone asks for the current player, the layers exist
// before what is placed in them, gameList before hookSortHeaders asks for its headers, and the
// filter drop-downs before a set-up or setBackground uses them.
void MainMenu::init()
{
    // Null if there is no view or it is not a Stage; the menu then gets no keys or resizes from
    // it, and layoutSize falls back on the minimum.
    m_stage = qobject_cast<Stage *>(scene()->views().value(0));
    if (m_stage) {
        connect(m_stage, &Stage::resized, this, &MainMenu::onResize);
        connect(m_stage, &Stage::deactivated, this, &MainMenu::onDeactivate);
        // Back from another window, the focus goes to a text box only when no dialog is open to
        // lose it.
        connect(m_stage, &Stage::activated, this, [this] {
            if (windowsOpen->isEmpty())
                focusAfterDialogs();
        });
        // The connection is kept so that the search box can cut it while it has the focus.
        stageKeyUp = connect(m_stage, &Stage::keyReleased, this, &MainMenu::onEngineKeyDown);
        // Whatever a tap changed in a record is written soon after (a key, in onEngineKeyDown).
        m_stage->viewport()->installEventFilter(this);
    }
    // The outcome is held until the end of init: its message needs the pop-up's maker, which
    // makePanels sets.
    const LocalStore::Opened opened = openStore();
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { m_store->flush(); });
    makeStatsManager();

    makeLayers();
    gameList = new GameList(mainMenu, scene(), this);
    connect(gameList, &GameList::rowPressed, this, &MainMenu::onRowPressed);
    connect(gameList, &GameList::rowReleased, this, &MainMenu::onRowReleased);
    connect(gameList, &GameList::statsButtonClicked, this, &MainMenu::displayStatsPanel);
    connect(gameList, &GameList::helpButtonClicked, this, &MainMenu::showStartCustomWindow);
    connect(gameList, &GameList::favouriteStarClicked, this, &MainMenu::onFavouriteStarPressed);

    // Only the recipe is set here. The lambdas ask the panel for its game at the click, as no game
    // is known when they are connected.
    startGamePanel.setMaker([this] {
        auto *panel = addPanel<StartGamePanel>(this);
        connect(panel, &StartGamePanel::startGame, this, [this, panel] { onPanelStart(panel, panel->currentGameName()); });
        connect(panel, &StartGamePanel::updateFavourites, this, &MainMenu::updateStatsAndOptions);
        connect(panel, &StartGamePanel::onDecksClick, this, &MainMenu::onStartGamePanelDecksClick);
        connect(panel, &StartGamePanel::onTypeClick, this,
                [this] { onStartGamePanelValueClick(GameFilter::TYPE, Config::TYPE); });
        connect(panel, &StartGamePanel::onTimeClick, this,
                [this] { onStartGamePanelValueClick(GameFilter::TIME, Config::TIME); });
        connect(panel, &StartGamePanel::onSkillClick, this,
                [this] { onStartGamePanelValueClick(GameFilter::SKILL, Config::SKILL); });
        connect(panel, &StartGamePanel::showTerminologyPanel, this, [this] { showPanel(terminologyPanel); });
        connect(panel, &StartGamePanel::showHotkeysPanel, this, [this] { showPanel(hotkeysPanel); });
        return panel;
    });
    statsPanel.setMaker([this] {
        auto *panel = addPanel<StatsPanel>(this);
        connect(panel, &StatsPanel::startGame, this, [this, panel] { onPanelStart(panel, panel->currentGameName()); });
        return panel;
    });

    hookSearchText();

    playerNameText = mainMenu->addNamedChild(QStringLiteral("playerNameText"), new TextField);
    playerNameText->setFontStyle(MenuLook::TEXT_SIZE);
    playerNameText->setOpacity(0.5);
    playerNameText->setAutoSize(TextField::AutoSize::Left);
    // Presses go through the name to whatever lies under it.
    playerNameText->setAcceptedMouseButtons(Qt::NoButton);
    playerNameText->setX(4);
    hookBarButtons();
    makeLoginRegister();
    makePanels();
    hookSortHeaders();
    hookFilterButtons();

    gameStage->setVisible(false);
    // May be null; the tests below then act as if sounds and animations were on.
    const std::shared_ptr<PlayerRecord> stored = currentPlayer();
    if (!m_store->logMeInAutomatically()) {
        // The main menu's layer stays closed over it: the login panel is what shows.
        loginRegister->showLoginPanel();
    } else {
        if (GlobalVars::VERSION == GlobalVars::WEB_VERSION && (!stored || stored->options->showAnimations)) {
            mainMenuStage->openPanel();
            playStartGameSound();
        } else {
            // With the layer visible already, openLayer in addGames finds nothing left to do.
            mainMenuStage->setVisible(true);
        }
        if (!stored || stored->options->playSounds)
            SoundPlayer::instance().play(OPENING_MUSIC);
    }

    // With the login panel open the set-up is left to its signals. A stored guest is not carried
    // on: setupGuest makes a fresh record.
    if (!loginScreensShow()) {
        if (stored && !stored->isGuest())
            setupPlayer();
        else
            setupGuest();
    }
    // The set-ups have done this themselves; it is needed for the login panel, which would
    // otherwise stand on the default background although a player is known.
    if (currentPlayer())
        setBackground(currentPlayer()->options->background);
    // Lays out the screen in the one case no set-up has done it, when the login panel shows.
    onResize();
    showStoreMessage(opened);
}

// A store without players gets an empty list and automatic log-in, so that a first start leads to
// the guest's menu and not to the login panel.
LocalStore::Opened MainMenu::openStore()
{
    m_store = std::make_shared<LocalStore>(SharedObject::STORE_NAME, m_storeDirectory);
    // Both pointers hold the same store: the panels are given it as a SharedObject, while
    // flushing, paths and passwords go through m_store.
    sharedObject = m_store;
    const LocalStore::Opened opened = m_store->open();
    if (!m_store->hasPlayers()) {
        m_store->setPlayers({});
        m_store->setLogMeInAutomatically(true);
    }
    // Said once a run: a player told every few seconds learns nothing more.
    m_store->writeFailed = [this](const QString &reason) {
        m_store->writeFailed = nullptr;
        showMessage(QStringLiteral("Your games could not be saved on this device (%1). They are kept while the "
                                   "program runs, and it will go on trying to save them.")
                        .arg(reason));
    };
    return opened;
}

void MainMenu::makeStatsManager()
{
    statsManager = new StatsManager(m_store, this);
    // Handed over directly this once; later changes come through setCurrentPlayer, which keeps the
    // two in step.
    statsManager->currentPlayer = currentPlayer();
    // The synch button is its own loader: frame 3 while the loader is asked for, frame 1 when it
    // is taken away.
    connect(statsManager, &StatsManager::showLoader, this, [this] { mainMenu->synchButton->gotoAndStop(3); });
    connect(statsManager, &StatsManager::hideLoader, this, [this] { mainMenu->synchButton->gotoAndStop(1); });
    // The options may differ after an update as well as the figures, so the background is set
    // again too.
    connect(statsManager, &StatsManager::updateStats, this, [this] {
        updateStatsAndOptions();
        if (currentPlayer())
            setBackground(currentPlayer()->options->background);
    });
}

// Gives a part made late the size and background the shell has by then, since onResize and
// setBackground reach only parts that exist. It takes any type with setSize and setBackground.
template<typename T>
void MainMenu::matchShell(T *part) const
{
    const QSizeF size = layoutSize();
    part->setSize(size.width(), size.height());
    part->setBackground(currentBackground());
}

void MainMenu::makeLoginRegister()
{
    loginRegister.setMaker([this] {
        auto *made = AdvancedClip::create<LoginRegister>(sharedObject, windowsOpen);
        // A child of the preloader, so it lies under the menu's layer and comes into view when
        // that layer closes.
        made->setParentItem(preloader);
        // createFakePlayer has to go first: it makes the account current, and setupPlayer reads
        // that player's options without a test for null.
        connect(made, &LoginRegister::login, this, [this, made] {
            createFakePlayer(made->username(), made->password());
            setupPlayer();
        });
        // Made current without a set-up, so that the forced password change names the account.
        connect(made, &LoginRegister::createFakePlayer, this,
                [this, made] { createFakePlayer(made->username(), made->password()); });
        connect(made, &LoginRegister::startGame, this, [this] {
            if (!currentPlayer())
                return;
            setupGames();
            setBackground(currentPlayer()->options->background);
        });
        connect(made, &LoginRegister::playAsGuest, this, &MainMenu::setupGuest);
        matchShell(made);
        // As after every set-up that showed the menu.
        if (mainMenuStage->isVisible())
            made->disableLoginFields();
        return made;
    });
}

// ifMade keeps the question from making the screens. A login panel still open beneath the visible
// menu does not count as showing.
bool MainMenu::loginScreensShow() const
{
    const LoginRegister *made = loginRegister.ifMade();
    return made && made->loginPanelVisible() && !mainMenuStage->isVisible();
}

// Takes the menu's layer away from over the login panel. The current player is left alone; a
// caller who wants none clears it afterwards.
void MainMenu::showLoginScreens()
{
    playStartGameSound();
    if (showAnimations())
        mainMenuStage->closePanel();
    else
        mainMenuStage->setVisible(false);
    // Otherwise the Tab key could lead from the login fields into the search box of the covered
    // menu.
    mainMenu->searchText->setTabEnabled(false);
    loginRegister->showLoginPanel();
}

void MainMenu::focusAfterDialogs()
{
    if (loginScreensShow())
        loginRegister->setFocusOnUsername();
    else
        setFocusOnSearchText();
}

// A new or fully read store needs no message. For the rest the text has two parts: the cause, from
// the outcome, and what became of the file, from whether there is a backup path.
void MainMenu::showStoreMessage(LocalStore::Opened opened)
{
    QString cause;
    switch (opened) {
    case LocalStore::Opened::New:
    case LocalStore::Opened::Read:
        return;
    case LocalStore::Opened::Repaired: {
        // A long list is cut: the player needs to know what, not every instance.
        constexpr int SHOWN = 6;
        const QStringList dropped = m_store->droppedParts();
        // Of 8 dropped parts the first 6 are named, followed by "; and 2 more".
        QString list = dropped.mid(0, SHOWN).join(QStringLiteral("; "));
        if (dropped.size() > SHOWN)
            list += QStringLiteral("; and %1 more").arg(dropped.size() - SHOWN);
        cause = QStringLiteral("Part of your saved players and statistics could not be read and was left out: %1. "
                               "Everything else is kept and in use.")
                    .arg(list);
        break;
    }
    case LocalStore::Opened::Unreadable:
        cause = QStringLiteral("Your saved players and statistics could not be read.");
        break;
    case LocalStore::Opened::WrittenByNewer:
        cause = QStringLiteral("Your saved players and statistics were written by a newer version of this program "
                               "and cannot be read by this one.");
        break;
    }
    // A repaired store goes on with what could be read, so the words about a new store are left
    // out for it.
    const bool whole = opened != LocalStore::Opened::Repaired;
    const QString kept = m_store->backupPath().isEmpty()
                             ? QStringLiteral(" The file was left as it is, at %1, and nothing will be saved over it.")
                                   .arg(m_store->filePath())
                             : QStringLiteral(" The file as it was has been kept, unchanged, as %1%2.")
                                   .arg(m_store->backupPath(),
                                        whole ? QStringLiteral(", and a new store has been started") : QString());
    showMessage(cause + kept);
}

void MainMenu::showMessage(const QString &text)
{
    mainMenuErrorPopUp->setText(QStringLiteral("Error"), text);
    mainMenuErrorPopUp->setShown(true);
}

// Siblings are drawn in the order they are added, so the preloader ends up lowest, the menu above
// it and the game on top. Dialogs are added to the same parent later and so stand over all three.
void MainMenu::makeLayers()
{
    preloaderStage = AdvancedClip::create<StagePanel>(this);
    preloader = preloaderStage->addNamedChild(QStringLiteral("preloader"), AdvancedClip::create<PreloaderDisplay>());

    mainMenuStage = AdvancedClip::create<StagePanel>(this);
    mainMenuStage->setOpenEffect(layerEffect(Transition::IN, this));
    mainMenuStage->setCloseEffect(layerEffect(Transition::OUT, this));
    mainMenuStage->setVisible(false);
    mainMenu = mainMenuStage->addNamedChild(QStringLiteral("mainMenu"),
                                            AdvancedClip::create<MainMenuBackgroundDisplay>());
    // The preloader is there under the menu whenever the menu does not cover it
    // wholly; while the menu does, it is not drawn for nothing.
    for (auto changed : {&QGraphicsObject::visibleChanged, &QGraphicsObject::opacityChanged,
                         &QGraphicsObject::scaleChanged})
        connect(mainMenuStage, changed, this, [this] {
            preloaderStage->setVisible(!mainMenuStage->isVisible() || mainMenuStage->opacity() < 1
                                       || mainMenuStage->scale() < 1);
        });

    gameStage = AdvancedClip::create<StagePanel>(this);
    gameStage->setOpenEffect(layerEffect(Transition::IN, this));
    gameStage->setCloseEffect(layerEffect(Transition::OUT, this));
    // With animations the deal and the clearing hang on these two signals. Without them the layer
    // is merely shown or hidden, and startGame and onShowMainMenu make the calls themselves.
    connect(gameStage, &StagePanel::panelOpenedEnd, this, [this] { game->dealCards(); });
    connect(gameStage, &StagePanel::panelClosedEnd, this, [this] { game->clearStage(); });
    game.setMaker([this] { return makeGame(); });
}

// Can serve one game only: the rules are moved out of m_rules here and are gone from it
// afterwards.
Game *MainMenu::makeGame()
{
    Game *made = gameStage->addNamedChild(QStringLiteral("game"),
                                          AdvancedClip::create<Game>(sharedObject, windowsOpen, std::move(m_rules)));
    connect(made, &Game::showMainMenu, this, &MainMenu::onShowMainMenu);
    // Lent once the shell has hooked them, so that the stack is popped before the game resumes.
    made->setGeneralHelpPanel(startGamePanel,
                              [this](const QString &nameCode) { startGamePanel->displayGame(nameCode, false); });
    made->setStatsPanel(statsPanel);
    made->setSettingsPanel(gameSettingsPanel, [this] { gameSettingsPanel->updateSettings(); });
    matchShell(made);
    return made;
}

// Read back from the frame on screen and not from the options, so it also holds when there is no
// current player.
QString MainMenu::currentBackground() const
{
    return mainMenu->background->currentLabel();
}

// Makes a panel that takes part in the window stack. Whichever way it closes, panelClosed takes it
// off windowsOpen, and the last one to go hands the focus back to the search box or the login
// fields.
template<typename T>
T *MainMenu::addPanel(QGraphicsItem *parent)
{
    T *panel = AdvancedClip::create<T>(sharedObject);
    placeDialog(panel, parent);
    connect(panel, &SimplePanel::panelClosed, this, [this, panel] {
        windowsOpen->remove(panel);
        if (windowsOpen->isEmpty())
            focusAfterDialogs();
    });
    return panel;
}

// setBackground and onResize walk through dialogs, so a panel missing from it would keep an old
// look and size. What changed before the panel was made is caught up by matchShell.
void MainMenu::placeDialog(Panel *panel, QGraphicsItem *parent)
{
    panel->setParentItem(parent);
    stackInOrder(panel, parent == mainMenu ? PANELS_IN_MENU : DIALOGS_OVER_LAYERS);
    dialogs << panel;
    matchShell(panel);
}

// Slips the new item under the first sibling of a higher rank; if there is none it stays on top,
// where it was added. A StatsPanel, rank 1, made after a HotkeysPanel, rank 4, goes beneath it.
// Types outside the list have index -1 and are passed over, so the layers stay below.
void MainMenu::stackInOrder(QGraphicsObject *made, const QList<const QMetaObject *> &order)
{
    const qsizetype rank = order.indexOf(made->metaObject());
    for (QGraphicsItem *sibling : made->parentItem()->childItems()) {
        const QGraphicsObject *object = sibling->toGraphicsObject();
        if (object && order.indexOf(object->metaObject()) > rank) {
            made->stackBefore(sibling);
            return;
        }
    }
}

// The makers run later, so one may use a panel whose own maker is set further down, as the
// settings panels do with mainMenuErrorPopUp.
void MainMenu::makePanels()
{
    allStatsPanel.setMaker([this] { return addPanel<AllStatsPanel>(this); });
    terminologyPanel.setMaker([this] { return addPanel<TerminologyPanel>(this); });
    hotkeysPanel.setMaker([this] { return addPanel<HotkeysPanel>(this); });
    makeSettingsPanels();

    // These three close with the menu's layer.
    creditsPanel.setMaker([this] {
        auto *panel = addPanel<CreditsPanel>(mainMenu);
        connect(panel, &CreditsPanel::showSystemRequirements, this, [this] { showPanel(systemRequirementsPanel); });
        connect(panel, &CreditsPanel::showVersionHistory, this, [this] { showPanel(versionHistoryPanel); });
        return panel;
    });
    systemRequirementsPanel.setMaker([this] { return addPanel<SystemRequirementsPanel>(mainMenu); });
    versionHistoryPanel.setMaker([this] { return addPanel<VersionHistoryPanel>(mainMenu); });

    // Messages stand over everything and outside the window stack.
    mainMenuErrorPopUp.setMaker([this] {
        // It gets its closing action here, because neither popWindow nor the panelClosed hook of
        // addPanel looks after it.
        auto *popUp = AdvancedClip::create<OkPopUpPanel>(sharedObject, [this] {
            playButtonSound();
            mainMenuErrorPopUp->setShown(false);
        });
        placeDialog(popUp, this);
        return popUp;
    });
}

void MainMenu::makeSettingsPanels()
{
    gameSettingsPanel.setMaker([this] {
        auto *panel = addPanel<GameSettingsPanel>(this);
        panel->errorPopUp = mainMenuErrorPopUp;
        connect(panel, &GameSettingsPanel::showUserSettings, this, [this] { showPanel(userSettingsPanel); });
        connect(panel, &GameSettingsPanel::showChangeBackgroundPanel, this,
                [this] { showPanel(changeBackgroundPanel); });
        // Filled at once, since updateStatsAndOptions passes over a panel that was not made yet.
        panel->updateSettings();
        return panel;
    });
    userSettingsPanel.setMaker([this] {
        auto *panel = addPanel<UserSettingsPanel>(this);
        panel->errorPopUp = mainMenuErrorPopUp;
        connect(panel, &UserSettingsPanel::changePassword, this, [this] { showPanel(changePasswordPanel); });
        connect(panel, &UserSettingsPanel::changeEmail, this, [this] { showPanel(changeEmailPanel); });
        panel->updateSettings();
        return panel;
    });
    changeBackgroundPanel.setMaker([this] {
        auto *panel = addPanel<ChangeBackgroundPanel>(this);
        connect(panel, &ChangeBackgroundPanel::changeBackground, this, &MainMenu::onChangeBackground);
        return panel;
    });
    changePasswordPanel.setMaker([this] {
        auto *panel = addPanel<ChangePasswordPanel>(this);
        panel->errorPopUp = mainMenuErrorPopUp;
        return panel;
    });
    changeEmailPanel.setMaker([this] {
        auto *panel = addPanel<ChangeEmailPanel>(this);
        panel->errorPopUp = mainMenuErrorPopUp;
        return panel;
    });
}

// Without a chosen thumbnail nothing changes. Without a player the theme is shown but kept in no
// options.
void MainMenu::onChangeBackground()
{
    const BackgroundThumbnail *chosen = changeBackgroundPanel->selectedBackground();
    if (!chosen)
        return;
    const QString theme = chosen->currentLabel();
    if (const std::shared_ptr<PlayerRecord> player = currentPlayer()) {
        player->options->background = theme;
        m_store->changed();
    }
    setBackground(theme);
}

void MainMenu::hookBarButtons()
{
    const bool hover = GlobalVars::VERSION != GlobalVars::MOBILE_VERSION;
    auto hook = [this, hover](ButtonClip *button, std::function<void()> onClick) {
        if (hover) {
            connect(button, &ButtonClip::mouseOver, this, [this, button] { onButtonMouseOver(button); });
            connect(button, &ButtonClip::mouseOut, this, [this, button] { onButtonMouseOut(button); });
        }
        connect(button, &ButtonClip::clicked, this, std::move(onClick));
    };
    hook(mainMenu->creditsButton, [this] { showPanel(creditsPanel); });
    hook(mainMenu->synchButton, [this] { statsManager->uploadStats(); });
    hook(mainMenu->settingsButton, [this] {
        // Refreshed at each opening, as the options may have changed since the panel was made or
        // last shown.
        gameSettingsPanel->updateSettings();
        showPanel(gameSettingsPanel);
    });
    // The player is cleared only after showLoginScreens, whose sound depends on that player's
    // options. updateStatsAndOptions then empties the name and the totals.
    hook(mainMenu->changePlayerButton, [this] {
        showLoginScreens();
        setCurrentPlayer(nullptr);
        updateStatsAndOptions();
    });
    // The guest stays current until a login or a new guest.
    hook(mainMenu->loginButton, [this] { showLoginScreens(); });
    hook(mainMenu->statsButton, [this] {
        allStatsPanel->setup();
        showPanel(allStatsPanel);
    });
    hook(mainMenu->QuorbelLogo, [this] { onQuorbelLogoPressed(); });
    hook(mainMenu->facebookLogo, [this] { onFacebookLogoPressed(); });
    hook(mainMenu->twitterLogo, [this] { onTwitterLogoPressed(); });
    hook(mainMenu->googlePlusLogo, [this] { onGooglePlusLogoPressed(); });
    hook(mainMenu->webLogo, [this] { onWebLogoPressed(); });
    hook(mainMenu->windowsLogo, [this] { onWindowsAppleLogoPressed(); });
    hook(mainMenu->appleLogo, [this] { onWindowsAppleLogoPressed(); });
    hook(mainMenu->androidLogo, [this] { onAndroidLogoPressed(); });

    // Each edition offers the others and leaves itself out; anything neither web nor desktop gets
    // web, Windows and Apple. This is the full choice, from which layoutBars may hide icons again
    // when the bar is narrow.
    const QString &edition = GlobalVars::VERSION;
    if (edition == GlobalVars::WEB_VERSION)
        downloadIcons = {mainMenu->windowsLogo, mainMenu->appleLogo, mainMenu->androidLogo};
    else if (edition == GlobalVars::DESKTOP_VERSION)
        downloadIcons = {mainMenu->webLogo, mainMenu->androidLogo};
    else
        downloadIcons = {mainMenu->webLogo, mainMenu->windowsLogo, mainMenu->appleLogo};
    for (IconButton *icon : mainMenu->downloadIcons())
        icon->setVisible(downloadIcons.contains(icon));
}

// Watches the stage's viewport. The filter runs before the tap is handled, so the store is told of
// a change that is still to come, and of taps that change nothing. The event itself always goes
// on.
bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        m_store->changed();
        break;
    default:
        break;
    }
    return SimplePanel::eventFilter(watched, event);
}

// statsManager keeps a pointer of its own, so every switch has to come through here. It is copied
// first, because the move below empties player.
void MainMenu::setCurrentPlayer(std::shared_ptr<PlayerRecord> player)
{
    if (statsManager)
        statsManager->currentPlayer = player;
    SimplePanel::setCurrentPlayer(std::move(player));
}

// Takes the name of a started game, or an empty text on the way back, and does nothing with it.
void MainMenu::setWindowTitle(const QString &)
{
}

// Opens a panel as a window. It should come from addPanel, whose hook takes it off the stack
// again. The search box leaves the Tab order until setFocusOnSearchText puts it back.
void MainMenu::showPanel(Panel *panel)
{
    playButtonSound();
    panel->setShown(true);
    windowsOpen->push(panel);
    mainMenu->searchText->setTabEnabled(false);
}

// Closes the top window alone: Escape in the user settings leads back to the game settings beneath
// them.
void MainMenu::popWindow()
{
    if (SimplePanel *top = windowsOpen->pop())
        top->setShown(false);
    if (windowsOpen->isEmpty())
        focusAfterDialogs();
    playButtonSound();
}

// Fed by the stage's key releases, or by the search box's key-downs while that has the focus. The
// order of the cases is their priority: Escape closes a window before it clears a selection, and
// Enter starts the game of an open help page before the selected row's.
void MainMenu::onEngineKeyDown(QKeyEvent *event)
{
    m_store->changed();
    // As long as the game's layer is visible, even while it is closing, the list gets no keys.
    if (gameStage->isVisible()) {
        game->onEngineKeyDown(event);
        return;
    }
    // A phone's Back key is its Escape.
    const int key = event->key();
    const bool escape = key == Qt::Key_Escape || key == Qt::Key_Back;
    MenuItem *selected = gameList->selectedGameItem();
    if (escape && !windowsOpen->isEmpty()) {
        popWindow();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentPlayer()) {
        // isMade comes first, so that pressing Enter does not make the panel just to ask whether
        // it shows.
        if (startGamePanel.isMade() && startGamePanel->isShowing()) {
            startGamePanel->setShown(false);
            onPanelStart(startGamePanel, startGamePanel->currentGameName());
        } else if (selected) {
            currentGameName = selected->gameName;
            gameList->clearSelection();
            mainMenu->searchText->clearFocus();
            startGame();
        }
    } else if (key == Qt::Key_Up) {
        gameList->selectNeighbour(-1);
        // Leaves the caret after the last letter with nothing marked, so typing goes on from
        // there.
        mainMenu->searchText->lineEdit()->end(false);
    } else if (key == Qt::Key_Down) {
        gameList->selectNeighbour(1);
    } else if (escape && selected) {
        mainMenu->searchText->setText(QString());
        gameList->clearSelection();
    }
}

void MainMenu::hookSearchText()
{
    InputText *search = mainMenu->searchText;
    if (!hasSearchBox()) {
        search->setVisible(false);
        mainMenu->searchTextBackground->setVisible(false);
        return;
    }
    // textEdited, unlike textChanged, is not sent by setText, so neither the rewriting in upper
    // case nor the clearing of the box starts another search.
    connect(search->lineEdit(), &QLineEdit::textEdited, this, &MainMenu::onSearchTextChanged);
    connect(search, &InputText::keyDown, this, &MainMenu::onEngineKeyDown);
    // Keys typed in the box come as its key-downs; the stage's key-ups would act on them twice.
    connect(search, &InputText::focusGained, this, [this] { disconnect(stageKeyUp); });
    connect(search, &InputText::focusLost, this, [this] {
        if (m_stage)
            stageKeyUp = connect(m_stage, &Stage::keyReleased, this, &MainMenu::onEngineKeyDown);
    });
}

bool MainMenu::hasSearchBox() const
{
    return GlobalVars::VERSION != GlobalVars::MOBILE_VERSION;
}

// Undoes the setTabEnabled(false) of showPanel and showLoginScreens. In the mobile edition the box
// is hidden and must not take the focus.
void MainMenu::setFocusOnSearchText()
{
    if (!hasSearchBox())
        return;
    mainMenu->searchText->setTabEnabled(true);
    mainMenu->searchText->takeFocus();
}

void MainMenu::onSearchTextChanged()
{
    QLineEdit *search = mainMenu->searchText->lineEdit();
    // setText moves the caret to the end; without putting it back, a letter typed in the middle
    // would throw the player out of place.
    const int caret = search->cursorPosition();
    // The entries hold their names in upper case, so the typed text is brought to the same form.
    const QString typed = search->text().toUpper();
    search->setText(typed);
    search->setCursorPosition(caret);
    // An emptied box keeps the row that was selected, and so does a text that matches no row.
    if (typed.isEmpty())
        return;
    if (MenuItem *found = gameList->findRow(typed))
        gameList->select(found);
}

// Pauses a game only if one was ever made. The store is written now and not later, because a phone
// may end a program in the background without notice.
void MainMenu::onDeactivate()
{
    if (Game *made = game.ifMade())
        made->pause();
    m_store->flush();
}

// The position at the press, for onRowReleased to tell a tap from a drag.
void MainMenu::onRowPressed(MenuItem *)
{
    lastY = gameList->contentY();
}

void MainMenu::onRowReleased(MenuItem *item)
{
    // A release after the list scrolled ends a drag, not a tap.
    if (gameList->contentY() != lastY)
        return;
    currentGameName = item->gameName;
    gameList->clearSelection();
    startGame();
}

void MainMenu::displayStatsPanel(MenuItem *item)
{
    currentGameName = item->gameName;
    statsPanel->displayStats(currentGameName);
    showPanel(statsPanel);
}

void MainMenu::showStartCustomWindow(MenuItem *item)
{
    currentGameName = item->gameName;
    startGamePanel->displayGame(currentGameName, true);
    showPanel(startGamePanel);
}

// Starts a game from the help or the statistics panel, by button or by Enter. ifMade spares a
// start from the statistics from making the help panel only to hide it.
void MainMenu::onPanelStart(Panel *panel, const QString &nameCode)
{
    currentGameName = nameCode;
    if (StartGamePanel *made = startGamePanel.ifMade())
        made->setShown(false);
    windowsOpen->remove(panel);
    startGame();
}

void MainMenu::onFavouriteStarPressed(MenuItem *item)
{
    playButtonSound();
    GameData *gameData = sharedObjectGameData();
    if (!gameData)
        return;
    // A reference into the player's data: a game without a record gets an empty slot here, and the
    // record made below is stored in that slot.
    std::shared_ptr<GameRecord> &record = (*gameData)[item->gameName];
    if (!record)
        record = std::make_shared<GameRecord>();
    record->isFavourite = !record->isFavourite;
    record->isFavouriteChanged = true;
    // The filters and sorts read the entry and not the record, so it has to follow before
    // applyFilter runs.
    item->entry.favourite = record->isFavourite;
    // Where the star reacts to the pointer, the pointer is still over it.
    const int frame = record->isFavourite ? 3 : 1;
    // Frames 1 and 3 are the star without and with the mark, 2 and 4 the same under the pointer.
    item->favouriteStar->gotoAndStop(hasHoverFrames() ? frame + 1 : frame);
    applyFilter();
}

// Expects currentGameName to be set. The game is prepared while its layer is still hidden, and the
// cards are dealt only once the layer shows. The first call also makes the game.
void MainMenu::startGame()
{
    // Keys are the game's now, not the search box's.
    mainMenu->searchText->clearFocus();
    game->startGame(currentGameName);
    setWindowTitle(currentGameName);
    if (showAnimations()) {
        // The deal waits for the layer to open.
        gameStage->openPanel();
        playStartGameSound();
    } else {
        gameStage->setVisible(true);
        game->dealCards();
    }
}

// Brings the list up to date while the game's layer still covers it, and only then takes the layer
// away. The upload of statistics is considered last, with the played game already in the figures.
void MainMenu::onShowMainMenu()
{
    updateStatsAndOptions();
    mainMenu->searchText->setText(QString());
    setFocusOnSearchText();
    setWindowTitle(QString());
    if (showAnimations()) {
        // The table is cleared once the layer has closed.
        gameStage->closePanel();
        playStartGameSound();
    } else {
        gameStage->setVisible(false);
        game->clearStage();
    }
    m_store->changed();
    statsManager->shouldStatsBeUploaded();
}

void MainMenu::playStartGameSound()
{
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (player && player->options->playSounds)
        SoundPlayer::instance().play(START_GAME_SOUND);
}

// A layer already showing is left as it is, so a new set-up over the open menu plays neither the
// zoom nor the sound again.
void MainMenu::openLayer(StagePanel *layer)
{
    if (layer->isVisible())
        return;
    if (showAnimations()) {
        layer->openPanel();
        playStartGameSound();
    } else {
        layer->setVisible(true);
    }
}

// The part common to named players and guests; the player must be current before it is called. The
// login fields are switched off because they stay in place beneath the menu. Synchronising is
// offered to named players only.
void MainMenu::addGames()
{
    openLayer(mainMenuStage);
    if (LoginRegister *made = loginRegister.ifMade())
        made->disableLoginFields();
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    mainMenu->synchButton->setVisible(player && !player->isGuest());
    gameList->addGames(player);
    updateStatsAndOptions();
}

// Brings whatever shows figures or options in line with the current player, or with there being
// none. New totals change the widths of their boxes and a sort may go by a figure that has
// changed, so it ends with a new layout and a new sort.
void MainMenu::updateStatsAndOptions()
{
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    gameList->updateStats(player.get());
    // A panel not yet made can be passed over, since its maker fills it.
    if (GameSettingsPanel *made = gameSettingsPanel.ifMade())
        made->updateSettings();
    if (UserSettingsPanel *made = userSettingsPanel.ifMade())
        made->updateSettings();

    const PlayTotals totals = PlayTotals::of(player.get());
    // Taken without the filter, so the totals stay the same whichever rows are showing.
    const QString games = QString::number(gameList->allGameMenuItemsWithoutFilter().length());
    auto setTotal = [](AdvancedClip *box, const QString &text) {
        MainMenuBackgroundDisplay::statText(box)->setText(text);
    };
    if (player) {
        setTotal(mainMenu->playsStat, QString::number(totals.plays));
        setTotal(mainMenu->wonStat, GameList::winPercentageText(totals.wins, totals.plays));
        setTotal(mainMenu->allPlaysStat, QString::number(totals.gamesPlayed) + QLatin1Char('/') + games);
        setTotal(mainMenu->allWonStat, QString::number(totals.gamesWon) + QLatin1Char('/') + games);
        if (player->isGuest()) {
            playerNameText->setVisible(false);
            mainMenu->changePlayerButton->setVisible(false);
        } else {
            playerNameText->setText(player->name.toUpper());
            mainMenu->changePlayerButton->setVisible(true);
        }
    } else {
        setTotal(mainMenu->playsStat, QStringLiteral("0"));
        setTotal(mainMenu->wonStat, QStringLiteral("-"));
        setTotal(mainMenu->allPlaysStat, QStringLiteral("0/") + games);
        setTotal(mainMenu->allWonStat, QStringLiteral("0/") + games);
        playerNameText->setText(QString());
        mainMenu->changePlayerButton->setVisible(false);
    }
    for (AdvancedClip *box : mainMenu->statBoxes()) {
        const TextField *text = MainMenuBackgroundDisplay::statText(box);
        // The box ends 5 past its text, on a whole pixel: a text at 4 that is 30.3 wide makes it
        // 39.
        MainMenuBackgroundDisplay::boxBackground(box)->setWidth(std::round(text->x() + text->width() + 5));
    }
    layoutStats();
    sortItems();
}

// Fills the room between the search box and the statistics button from right to left. Each box
// costs its width and 6 more; one that does not fit is hidden, but a narrower one after it may
// still be taken. With a budget of 150 and widths of 60, 90 and 70, the first leaves 84, the
// second is hidden and the third fits.
void MainMenu::layoutStats()
{
    const InputText *search = mainMenu->searchText;
    const qreal statsX = mainMenu->statsButton->x();
    qreal budget = statsX - (search->x() + search->width()) + 6;
    QList<AdvancedClip *> shown;
    for (AdvancedClip *box : mainMenu->statBoxes()) {
        const qreal width = MainMenuBackgroundDisplay::boxBackground(box)->width();
        const bool fits = width + 6 <= budget;
        box->setVisible(fits);
        if (fits) {
            budget -= width + 6;
            shown << box;
        }
    }
    qreal cursor = statsX - 6;
    for (AdvancedClip *box : shown) {
        box->setX(cursor - MainMenuBackgroundDisplay::boxBackground(box)->width());
        cursor = box->x() - 6;
    }
}

void MainMenu::setFilterButtons(const QString &main, const QString &sub)
{
    MainMenuBackgroundDisplay::filterText(mainMenu->filterMain)->setText(main);
    MainMenuBackgroundDisplay::filterText(mainMenu->filterSub)->setText(sub);
}

// The order counts. The button texts come first, because updateSubFilter and applyFilter read the
// filter from them. layoutStats comes last, because updateSubFilter has moved the search box that
// bounds the room for the totals.
void MainMenu::chooseFilter(const QString &main, const QString &sub)
{
    setFilterButtons(main, sub);
    updateSubFilter();
    applyFilter();
    layoutStats();
}

void MainMenu::onStartGamePanelDecksClick()
{
    const QDomElement game = Config::gameByCode(startGamePanel->currentGameName());
    // A stripped pack has a sub filter of its own, whatever number of packs the catalogue gives.
    chooseFilter(GameFilter::DECKS,
                 Config::isStrippedPack(game) ? GameFilter::STRIPPED : Config::text(game, Config::NUMBER_OF_PACKS));
}

void MainMenu::onStartGamePanelValueClick(const QString &main, const QString &child)
{
    // In upper case, as the entries hold these values.
    chooseFilter(main, Config::text(Config::gameByCode(startGamePanel->currentGameName()), child).toUpper());
}

void MainMenu::hookFilterButtons()
{
    ButtonClip *main = mainMenu->filterMain;
    ButtonClip *sub = mainMenu->filterSub;
    connect(main, &ButtonClip::clicked, this, &MainMenu::onFilterMainClick);
    connect(sub, &ButtonClip::clicked, this, &MainMenu::onFilterSubClick);
    if (hasHoverFrames()) {
        for (ButtonClip *button : {main, sub}) {
            PlateDisplay *background = MainMenuBackgroundDisplay::filterBackground(button);
            // 1 closed, 3 open; one more with the pointer over it.
            connect(button, &ButtonClip::mouseOver, background,
                    [background] { background->gotoAndStop(background->currentFrame() >= 3 ? 4 : 2); });
            connect(button, &ButtonClip::mouseOut, background,
                    [background] { background->gotoAndStop(background->currentFrame() >= 3 ? 3 : 1); });
        }
    }

    QStringList names;
    for (const GameFilter::MainFilter &filter : GameFilter::filterItems())
        names << filter.name;
    filterMainDropDown = mainMenu->addNamedChild(
        QStringLiteral("filterMainDropDown"), AdvancedClip::create<FilterDropDown>(FilterDropDown::Kind::Main, names, scene()));
    filterMainDropDown->placeUnder(main);
    connect(filterMainDropDown, &FilterDropDown::entryClicked, this, &MainMenu::onFilterItemClick);
    // Makes the first sub drop-down, so that from here on setBackground and onResize find both.
    updateSubFilter();
}

bool MainMenu::hasHoverFrames() const
{
    return GlobalVars::VERSION != GlobalVars::MOBILE_VERSION;
}

void MainMenu::onFilterMainClick()
{
    toggleDropDown(filterMainDropDown, mainMenu->filterMain, filterSubDropDown, mainMenu->filterSub);
}

void MainMenu::onFilterSubClick()
{
    toggleDropDown(filterSubDropDown, mainMenu->filterSub, filterMainDropDown, mainMenu->filterMain);
}

// Opening one drop-down closes the other, so these buttons never leave both open. The other button
// goes to the plain frame 1, as the pointer cannot be over it. Only closing returns the focus to
// the search box.
void MainMenu::toggleDropDown(FilterDropDown *dropDown, ButtonClip *button, FilterDropDown *other,
                              ButtonClip *otherButton)
{
    playButtonSound();
    const bool open = !dropDown->isVisible();
    dropDown->setVisible(open);
    // The pointer is over the button it just pressed, where pointers show.
    const int frame = open ? 3 : 1;
    MainMenuBackgroundDisplay::filterBackground(button)->gotoAndStop(hasHoverFrames() ? frame + 1 : frame);
    if (other->isVisible()) {
        other->setVisible(false);
        MainMenuBackgroundDisplay::filterBackground(otherButton)->gotoAndStop(1);
    }
    if (!open)
        setFocusOnSearchText();
}

// A new main filter starts with its first sub item. One without sub items gives an empty text,
// which makes updateSubFilterSize hide the sub button.
void MainMenu::onFilterItemClick(const QString &name)
{
    playButtonSound();
    MainMenuBackgroundDisplay::filterBackground(mainMenu->filterMain)->gotoAndStop(1);
    chooseFilter(name, GameFilter::mainFilter(name).subItems.value(0));
    setFocusOnSearchText();
}

// Does not go through chooseFilter, which would delete filterSubDropDown while its own
// entryClicked is being handled. The layout can stay, since the button's width comes from the
// drop-down's entries and not from the chosen text.
void MainMenu::onFilterSubItemClick(const QString &text)
{
    playButtonSound();
    MainMenuBackgroundDisplay::filterText(mainMenu->filterSub)->setText(text);
    MainMenuBackgroundDisplay::filterBackground(mainMenu->filterSub)->gotoAndStop(1);
    filterSubDropDown->setVisible(false);
    applyFilter();
    setFocusOnSearchText();
}

// Replaces the sub drop-down with one for the main filter named on the button, so that text must
// be set beforehand. The old one is deleted on the spot, which rules out calling this from one of
// its own signals.
void MainMenu::updateSubFilter()
{
    filterMainDropDown->setVisible(false);
    delete filterSubDropDown;
    const QString main = MainMenuBackgroundDisplay::filterText(mainMenu->filterMain)->text();
    filterSubDropDown = mainMenu->addNamedChild(
        QStringLiteral("filterSubDropDown"),
        AdvancedClip::create<FilterDropDown>(FilterDropDown::Kind::Sub, GameFilter::mainFilter(main).subItems,
                                             scene()));
    // The new drop-down has missed every earlier setBackground and onResize, so it is given the
    // theme and the stage size here.
    filterSubDropDown->background()->gotoAndStop(currentBackground());
    const QSizeF size = layoutSize();
    filterSubDropDown->setStageSize(size.width(), size.height());
    connect(filterSubDropDown, &FilterDropDown::entryClicked, this, &MainMenu::onFilterSubItemClick);
    updateSubFilterSize();
}

// Hides the sub button if it has no text and moves the search box up to the last button that
// shows: one at 100 that is 80 wide puts the box at 186.
void MainMenu::updateSubFilterSize()
{
    ButtonClip *sub = mainMenu->filterSub;
    const bool hasSub = !MainMenuBackgroundDisplay::filterText(sub)->text().isEmpty();
    sub->setVisible(hasSub);
    if (hasSub)
        MainMenuBackgroundDisplay::setFilterWidth(sub, filterSubDropDown->entryWidth());
    filterSubDropDown->placeUnder(sub);
    const ButtonClip *last = hasSub ? sub : mainMenu->filterMain;
    const qreal searchX = last->x() + last->width() + 6;
    mainMenu->searchText->setX(searchX);
    mainMenu->searchTextBackground->setX(searchX);
}

// The texts on the two buttons are the filter in force; from there it goes into the player's
// options and to the rows. The list is then sorted again and starts from the top, as the old
// position means nothing among other rows.
void MainMenu::applyFilter()
{
    const QString main = MainMenuBackgroundDisplay::filterText(mainMenu->filterMain)->text();
    const QString sub = MainMenuBackgroundDisplay::filterText(mainMenu->filterSub)->text();
    if (const std::shared_ptr<PlayerRecord> player = currentPlayer()) {
        player->options->selectedFilterMain = main;
        player->options->selectedFilterSub = sub;
    }
    gameList->filterRows(GameFilter(main, sub));
    sortItems();
    gameList->updateLinesHeight();
    gameList->scrollPane()->scrollToTop();
    gameList->onContentScrolled();
}

void MainMenu::hookSortHeaders()
{
    const QList<ButtonClip *> headers = gameList->typeHeaders()->sortHeaders();
    const QStringList &keys = SortOrder::keys();
    for (int i = 0; i < headers.size(); ++i) {
        ButtonClip *header = headers[i];
        // Headers and keys are matched by position, so both lists must keep the same order and
        // there must be a key for each header.
        connect(header, &ButtonClip::clicked, this, [this, key = keys[i]] { updateItemsOrder(key); });
        if (!hasHoverFrames())
            continue;
        // The name header shows its hover on its stretched background.
        AdvancedClip *frames = header == gameList->typeHeaders()->nameHeader
                                   ? static_cast<AdvancedClip *>(gameList->typeHeaders()->nameHeaderBackground)
                                   : header;
        connect(header, &ButtonClip::mouseOver, frames, [frames] { frames->gotoAndStop(2); });
        connect(header, &ButtonClip::mouseOut, frames, [frames] { frames->gotoAndStop(1); });
    }
}

void MainMenu::updateItemsOrder(const QString &key)
{
    playButtonSound();
    // A second click on the same header turns the order round; another column starts ascending.
    sortAscending = key == sortColumn ? !sortAscending : true;
    sortColumn = key;
    sortFunction = SortOrder::compareFunction(key);
    if (const std::shared_ptr<PlayerRecord> player = currentPlayer()) {
        player->options->sortColumn = sortColumn;
        player->options->sortAscending = sortAscending;
    }
    sortItems();
}

// Needs a current player. If the saved sort is the one in force there is nothing to do, because
// setupPlayer has just sorted through chooseFilter.
void MainMenu::restoreSort()
{
    const PlayerOptions &options = *currentPlayer()->options;
    // A record of an older version has no saved sort: the list keeps its own.
    if (options.sortColumn.isEmpty() || (options.sortColumn == sortColumn && options.sortAscending == sortAscending))
        return;
    sortColumn = options.sortColumn;
    sortAscending = options.sortAscending;
    // A key of no column leaves the order as it was.
    if (const SortOrder::CompareFunction compare = SortOrder::compareFunction(sortColumn))
        sortFunction = compare;
    sortItems();
}

void MainMenu::sortItems()
{
    gameList->sortRows(sortFunction, sortAscending);
}

// Makes the player of this name current. A stored account is found by its exact name and takes the
// given password; an unknown name is added as a new account. An empty name makes a guest, who
// becomes current but is never added to the stored players.
void MainMenu::createFakePlayer(const QString &userName, const QString &password)
{
    if (!userName.isEmpty()) {
        for (const std::shared_ptr<PlayerRecord> &player : players()) {
            if (player->name == userName) {
                m_store->setPassword(player, password);
                player->newPlayer = false;
                setCurrentPlayer(player);
                return;
            }
        }
    }
    auto player = std::make_shared<PlayerRecord>(userName);
    // The new player takes over the sort the list has now, so restoreSort finds no difference.
    player->options->sortColumn = sortColumn;
    player->options->sortAscending = sortAscending;
    if (!userName.isEmpty())
        m_store->setPassword(player, password);
    // Needed for a guest above all: setupGuest does not call chooseFilter, and its updateSubFilter
    // reads the main filter from the button.
    setFilterButtons(player->options->selectedFilterMain, player->options->selectedFilterSub);
    if (!userName.isEmpty())
        sharedObject->addPlayer(player);
    setCurrentPlayer(player);
}

// Expects the player to be current already. The rows are filled first; the filter and then the
// sort from the options are applied to them.
void MainMenu::setupPlayer()
{
    setupGames();
    statsManager->checkStatsStart();
    PlayerOptions &options = *currentPlayer()->options;
    // An empty main filter is taken as the sign of options that were never filled in, and these
    // get their starting values here.
    if (options.selectedFilterMain.isEmpty()) {
        options.showPlaceholderNumbers = true;
        options.cardMoveSpeed = 10;
        options.selectedFilterMain = GameFilter::ALL;
        options.selectedFilterSub.clear();
        options.background = QStringLiteral("felt");
    }
    chooseFilter(options.selectedFilterMain, options.selectedFilterSub);
    restoreSort();
    setBackground(options.background);
}

void MainMenu::setupGames()
{
    addGames();
    showPlayerButtons(true);
    setFocusOnSearchText();
    // After showPlayerButtons, because layoutBars reckons with the buttons that show.
    onResize();
}

// The guest's record comes first, since addGames reads the current player. The sort goes back to
// names in ascending order, so that the last player's order does not stay on the list.
void MainMenu::setupGuest()
{
    createFakePlayer(QString(), QString());
    addGames();
    sortColumn = SortOrder::SORT_NAME;
    sortAscending = true;
    sortFunction = SortOrder::sortByName;
    sortItems();
    showPlayerButtons(false);
    setFocusOnSearchText();
    updateSubFilter();
    setBackground(currentPlayer()->options->background);
    onResize();
}

void MainMenu::showPlayerButtons(bool named)
{
    playerNameText->setVisible(named);
    mainMenu->changePlayerButton->setVisible(named);
    mainMenu->loginButton->setVisible(!named);
}

// One label picks the same theme on every background. Only parts that exist are reached; those
// made later ask currentBackground. Both filter drop-downs must be there already.
void MainMenu::setBackground(const QString &frameLabel)
{
    preloader->background->gotoAndStop(frameLabel);
    mainMenu->background->gotoAndStop(frameLabel);
    gameList->typeHeaders()->background->gotoAndStop(frameLabel);
    for (FilterDropDown *dropDown : {filterMainDropDown, filterSubDropDown})
        dropDown->background()->gotoAndStop(frameLabel);
    for (Panel *dialog : std::as_const(dialogs))
        dialog->setBackground(frameLabel);
    if (Game *made = game.ifMade())
        made->setBackground(frameLabel);
    if (LoginRegister *made = loginRegister.ifMade())
        made->setBackground(frameLabel);
}

void MainMenu::onResize()
{
    // The stage can report a resize before init has made the list, when there is nothing to lay
    // out.
    if (!gameList)
        return;
    const QSizeF size = layoutSize();
    const qreal width = size.width();
    const qreal height = size.height();

    preloader->background->setActualSize(width, height);
    AdvancedClip *logo = preloader->QuorbelLogo;
    // Floored, so that the logo stands on whole pixels and stays sharp.
    logo->setPos(std::floor(width / 2 - logo->width() / 2), std::floor(height / 2 - logo->height() / 2));

    // Goes before layoutStats, which measures its room from the statistics button placed here.
    layoutBars(width, height);
    mainMenu->background->setActualSize(width, height);
    gameList->layout(width, height);
    layoutStats();
    for (FilterDropDown *dropDown : {filterMainDropDown, filterSubDropDown})
        dropDown->setStageSize(width, height);
    for (Panel *dialog : std::as_const(dialogs))
        dialog->setSize(width, height);
    if (Game *made = game.ifMade())
        made->setSize(width, height);
    if (LoginRegister *made = loginRegister.ifMade())
        made->setSize(width, height);
}

// In a window below the minimum the layout keeps the minimum size. A missing stage counts as 0 and
// so gives the minimum too.
QSizeF MainMenu::layoutSize() const
{
    return {std::max<qreal>(m_stage ? m_stage->stageWidth() : 0, MIN_WIDTH),
            std::max<qreal>(m_stage ? m_stage->stageHeight() : 0, MIN_HEIGHT)};
}

void MainMenu::layoutBars(qreal width, qreal height)
{
    MainMenuBackgroundDisplay &page = *mainMenu;
    page.topBar->setWidth(width);

    // The download icons drop out from the first as the bar narrows.
    qreal budget = width - (2 + page.QuorbelLogo->width() + 31 * 3 + page.creditsButton->width() + 2
                            + page.settingsButton->width() + 2 + 3);
    // Room is kept for the button that shows at the left: the change of player, or else the login.
    budget -= shows(page.changePlayerButton) ? page.changePlayerButton->width() : page.loginButton->width();
    qreal cursor = width - 2;
    // Runs from the last icon, at the right edge, leftwards. Each costs 31 and needs more than
    // that: a budget of 80 falls to 49 and then 18, so two icons show and a third is hidden.
    for (auto icon = downloadIcons.crbegin(); icon != downloadIcons.crend(); ++icon) {
        const bool fits = budget > 31;
        (*icon)->setVisible(fits);
        if (fits) {
            budget -= 31;
            cursor -= (*icon)->width();
            (*icon)->setX(cursor);
            cursor -= 2;
        }
    }
    // From there leftwards: our logo, the three networks, credits and settings.
    QList<AdvancedClip *> linksAndButtons;
    linksAndButtons << page.QuorbelLogo << page.googlePlusLogo << page.twitterLogo << page.facebookLogo
                    << page.creditsButton << page.settingsButton;
    for (AdvancedClip *button : linksAndButtons) {
        button->setX(cursor - button->width());
        cursor = button->x() - 2;
    }

    page.synchButton->setX(width - 2 - page.synchButton->width());
    // Where the synch button is hidden, as for a guest, the statistics button moves into its place
    // at the right edge.
    page.statsButton->setX(shows(page.synchButton) ? page.synchButton->x() - 2 - page.statsButton->width()
                                                   : width - 2 - page.statsButton->width());

    page.bottomBar->setY(height - page.bottomBar->height());
    page.bottomBar->setWidth(width);
    const qreal buttonY = page.bottomBar->y() + 2;
    QList<AdvancedClip *> bottomButtons = linksAndButtons;
    bottomButtons << page.changePlayerButton << page.loginButton << page.webLogo << page.windowsLogo << page.appleLogo
                  << page.androidLogo;
    for (AdvancedClip *button : bottomButtons)
        button->setY(buttonY);

    // Comes after the links are placed, since the settings button is the limit for the name and
    // the button beside it.
    if (shows(page.changePlayerButton)) {
        DialogButton *button = page.changePlayerButton;
        button->setX(playerNameText->x() + playerNameText->width() + 5);
        // A name at 4 that is 120 wide puts the button at 129; if that is 90 wide it needs 221,
        // and with the settings button at 200 the name is hidden and the button goes to the left
        // edge. The hidden name keeps its width, so it returns once there is room.
        if (button->x() + button->width() + 2 > page.settingsButton->x()) {
            playerNameText->setVisible(false);
            button->setX(2);
        } else {
            playerNameText->setVisible(true);
            playerNameText->setY(button->y() + 5);
        }
    }
}
