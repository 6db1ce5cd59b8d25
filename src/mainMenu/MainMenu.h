#pragma once

#include "gameScreen/Game.h"
#include "library/panels/SimplePanel.h"
#include "library/utils/OnFirstUse.h"
#include "mainMenu/SortOrder.h"
#include "store/LocalStore.h"

#include <memory>

class AllStatsPanel;
class ButtonClip;
class UserSettingsPanel;
class GameSettingsPanel;
class ChangePasswordPanel;
class ChangeEmailPanel;
class ChangeBackgroundPanel;
class LoginRegister;
class Effect;
class FilterDropDown;
class GameList;
class MainMenuBackgroundDisplay;
class MenuItem;
class OkPopUpPanel;
class Panel;
class PreloaderDisplay;
class QKeyEvent;
class Stage;
class CreditsPanel;
class HotkeysPanel;
class StagePanel;
class StatsManager;
class StartGamePanel;
class StatsPanel;
class SystemRequirementsPanel;
class TerminologyPanel;
class VersionHistoryPanel;
class TextField;
class WindowStack;

// The application shell and the root of the visual tree. It owns, for the
// whole run, the local store, the three full-window layers (preloader, main
// menu, game), the game list, every dialog of the main menu and the window
// stack; it sets players up, routes keys, starts games and takes the player
// back from them, and lays everything out for the window's size.
//
// Made off the stage; the start-up runs once it is put on a Stage's scene.
// What the first frame does not show (the game screen, the login screens and
// every dialog) is made the first time it is used, in its place among the
// others, and kept for the rest of the run.
class MainMenu : public SimplePanel
{
    Q_OBJECT

public:
    static inline const QString OPENING_MUSIC = QStringLiteral("OpeningMusic");
    static inline const QString START_GAME_SOUND = QStringLiteral("StartGameSound");
    static constexpr qreal MIN_WIDTH = 600;
    static constexpr qreal MIN_HEIGHT = 400;
    static constexpr double LAYER_EFFECT_SECONDS = 0.5;
    static inline const QPointF LAYER_EFFECT_START{500, 400};

    // The edition is one of GlobalVars' three; the store is kept in the folder
    // given; without a factory the games get their rules from the game registry.
    explicit MainMenu(const QString &edition, const QString &storeDirectory = LocalStore::defaultDirectory(),
                      std::unique_ptr<Game::Factory> rules = nullptr);
    ~MainMenu() override;

protected:
    // Writes the store's current player; the statistics synchroniser follows it.
    void setCurrentPlayer(std::shared_ptr<PlayerRecord> player) override;
    // With the game's nameCode when a game starts, "" when the main menu returns; an entry class may show it.
    virtual void setWindowTitle(const QString &title);

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Start-up, once on the stage.
    void init();
    LocalStore::Opened openStore();
    void makeLayers();
    void hookBarButtons();

    // Dialogs and the window stack.
    void showPanel(Panel *panel);
    // Every dialog of the shell is made this way, placed in its parent; its
    // closing takes it off the stack.
    template<typename T>
    T *addPanel(QGraphicsItem *parent);
    // In its parent and its place among the dialogs there, sized and themed as the shell is now.
    void placeDialog(Panel *panel, QGraphicsItem *parent);
    // A part made after some that stack over it goes under the first of them, by
    // the order of their classes, bottom first.
    static void stackInOrder(QGraphicsObject *made, const QList<const QMetaObject *> &order);
    void makePanels();
    void makeSettingsPanels();
    Game *makeGame();
    // The theme the shell shows now.
    QString currentBackground() const;
    // A part made late is sized and themed as the shell is now.
    template<typename T>
    void matchShell(T *part) const;
    // Stores the theme chosen in the background chooser and applies it.
    void onChangeBackground();
    void popWindow();

    // Stage events.
    void onEngineKeyDown(QKeyEvent *event);
    void onDeactivate();
    void onResize();
    // The stage's size, raised to at least 600 by 400.
    QSizeF layoutSize() const;
    void layoutBars(qreal width, qreal height);

    // Games.
    void startGame();
    void onShowMainMenu();
    void onRowPressed(MenuItem *item);
    void onRowReleased(MenuItem *item);
    // The star flips the game's favourite mark in the player's record; the filter applies again.
    void onFavouriteStarPressed(MenuItem *item);
    void displayStatsPanel(MenuItem *item);
    void showStartCustomWindow(MenuItem *item);
    // "startGame" from the help page or the statistics panel, which has hidden itself.
    void onPanelStart(Panel *panel, const QString &nameCode);
    void playStartGameSound();

    // The list's statistics and totals.
    void addGames();
    void updateStatsAndOptions();
    void layoutStats();

    // Filters and sorting: the saved state and the hooks that choose and order the rows.
    void setFilterButtons(const QString &main, const QString &sub);
    // Shows the two texts on the filter buttons and applies them.
    void chooseFilter(const QString &main, const QString &sub);
    // The help page's shortcuts: the packs, or the type, time or skill (a child of the
    // catalogue entry), of the game it shows become the list's filter.
    void onStartGamePanelDecksClick();
    void onStartGamePanelValueClick(const QString &main, const QString &child);
    // The filter buttons and the main filter's drop-down, once; hover frames outside the mobile edition.
    void hookFilterButtons();
    void onFilterMainClick();
    void onFilterSubClick();
    // Opens or closes one drop-down; the other closes.
    void toggleDropDown(FilterDropDown *dropDown, ButtonClip *button, FilterDropDown *other, ButtonClip *otherButton);
    void onFilterItemClick(const QString &name);
    void onFilterSubItemClick(const QString &text);
    // A new sub-filter drop-down for the main filter on its button.
    void updateSubFilter();
    // The sub-filter button hides without a sub item, else takes its drop-down's width; the search box follows.
    void updateSubFilterSize();
    // Saves the filter on the buttons in the player's options, rebuilds and sorts the
    // shown rows and scrolls back to the top.
    void applyFilter();
    void hookSortHeaders();
    // A header click: the same column again reverses the order, another starts ascending.
    void updateItemsOrder(const QString &key);
    void restoreSort();
    void sortItems();

    // The search box of the editions that have one: typing selects the first
    // shown row whose name begins with the text.
    bool hasSearchBox() const;
    void hookSearchText();
    void setFocusOnSearchText();
    void onSearchTextChanged();
    // Menu rows, column headers, filter lists and buttons react to the pointer outside the mobile edition.
    bool hasHoverFrames() const;

    // Players.
    void createFakePlayer(const QString &userName, const QString &password);
    void setupPlayer();
    void setupGames();
    void setupGuest();
    void showPlayerButtons(bool named);

    void setBackground(const QString &frameLabel);
    // Opens a closed layer, with its effect and the start sound when the player has animations on.
    void openLayer(StagePanel *layer);
    void showStoreMessage(LocalStore::Opened opened);
    void showMessage(const QString &text);
    void makeStatsManager();
    void makeLoginRegister();
    // The login panel is up and the main menu's layer closed over it.
    bool loginScreensShow() const;
    // Closes the main menu's layer over the login panel and shows the panel.
    void showLoginScreens();
    // Where the focus goes once no dialog is open.
    void focusAfterDialogs();

    QString m_storeDirectory;
    std::unique_ptr<Game::Factory> m_rules;
    std::shared_ptr<LocalStore> m_store;
    StatsManager *statsManager = nullptr;
    OnFirstUse<LoginRegister> loginRegister;
    Stage *m_stage = nullptr;
    bool m_initialised = false;

    StagePanel *preloaderStage = nullptr;
    StagePanel *mainMenuStage = nullptr;
    StagePanel *gameStage = nullptr;
    PreloaderDisplay *preloader = nullptr;
    MainMenuBackgroundDisplay *mainMenu = nullptr;
    OnFirstUse<Game> game;
    OnFirstUse<StartGamePanel> startGamePanel;
    OnFirstUse<StatsPanel> statsPanel;
    OnFirstUse<AllStatsPanel> allStatsPanel;
    OnFirstUse<TerminologyPanel> terminologyPanel;
    OnFirstUse<HotkeysPanel> hotkeysPanel;
    OnFirstUse<CreditsPanel> creditsPanel;
    OnFirstUse<SystemRequirementsPanel> systemRequirementsPanel;
    OnFirstUse<VersionHistoryPanel> versionHistoryPanel;
    OnFirstUse<GameSettingsPanel> gameSettingsPanel;
    OnFirstUse<UserSettingsPanel> userSettingsPanel;
    OnFirstUse<ChangeBackgroundPanel> changeBackgroundPanel;
    OnFirstUse<ChangePasswordPanel> changePasswordPanel;
    OnFirstUse<ChangeEmailPanel> changeEmailPanel;
    // Every dialog of the shell made so far, for the layout and the theme.
    QList<Panel *> dialogs;
    GameList *gameList = nullptr;
    TextField *playerNameText = nullptr;
    OnFirstUse<OkPopUpPanel> mainMenuErrorPopUp;
    FilterDropDown *filterMainDropDown = nullptr;
    FilterDropDown *filterSubDropDown = nullptr;
    QMetaObject::Connection stageKeyUp;
    QList<ButtonClip *> downloadIcons;

    std::shared_ptr<WindowStack> windowsOpen;
    QString currentGameName;
    qreal lastY = 0;

    QString sortColumn = SortOrder::SORT_NAME;
    bool sortAscending = true;
    SortOrder::CompareFunction sortFunction = SortOrder::sortByName;
};
