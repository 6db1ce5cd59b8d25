/*
 * Runs the main menu against a fake web service and checks how logins, synchronisation, settings
 * and the game list act together. A test normally writes the store and sets the service's answers
 * first, since start() reads the one and may at once ask for the other. Two kinds of time are in
 * play: TimerService moves by hand and drives fades and the upload interval, while answers and
 * password hashing need real time with the event loop running. Tests therefore switch between
 * settle() and the waiting helpers, and check the service's recorded requests to see what was sent
 * and in which order.
 */
#include "accounts/BackgroundThumbnail.h"
#include "accounts/ChangeBackgroundPanel.h"
#include "accounts/ChangeEmailPanel.h"
#include "accounts/ChangePasswordForcePanel.h"
#include "accounts/GameSettingsPanel.h"
#include "accounts/LoginRegister.h"
#include "accounts/ServiceSettings.h"
#include "accounts/StatsManager.h"
#include "accounts/UserSettingsPanel.h"
#include "library/display/CheckBox.h"
#include "library/display/InputText.h"
#include "library/display/ScrollableClip.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/panels/WindowStack.h"
#include "mainMenu/GameList.h"
#include "mainMenu/PreloaderDisplay.h"
#include "mainMenu/TypeHeaders.h"
#include "store/PasswordHash.h"
#include <QKeyEvent>
#include "accounts/LoginPanel.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/DialogButton.h"
#include "library/panels/IconButton.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/utils/TimerService.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "support/FakeWebService.h"
#include "support/MainMenuFixture.h"
#include "support/PreferencesDocument.h"
#include "support/SceneInput.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Real milliseconds, and only an upper limit: a wait ends as soon as its condition holds.
constexpr int ANSWER_TIMEOUT = 5000;

// A store whose current player is Ann, with sounds off, one win not yet sent and a game left in progress.
const QByteArray ANN_STORE = R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
    {"name":"Ann","password":"x","newPlayer":false,"options":{"playSounds":false,"selectedFilterMain":"ALL"},
     "gameData":{"klondikeDeal1":{"stats":{
        "winsData":[{"moves":90,"time":300,"score":52,"status":"n"}],
        "lossesData":[{"moves":9,"time":30,"score":5,"status":"p"}]}}}}]})";

// Lists the status codes in record order, so one comparison checks both their number and their
// values.
QStringList statuses(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << record->status;
    return list;
}

// Ann again, but the login panel first at start-up.
QByteArray annStoreWithoutAutomaticLogin()
{
    QByteArray store = ANN_STORE;
    // Changes the local copy in place. The search is for the exact bytes, so if the spelling or
    // spacing of the store text changes, nothing is replaced and Ann is logged in automatically
    // after all.
    return store.replace("\"logMeInAutomatically\":true", "\"logMeInAutomatically\":false");
}

class MainMenuAccountsTest : public ::testing::Test
{
protected:
    // Settles after the press, so callers find panels fully opened or closed. Where the moments
    // just after a press matter, tests use SceneInput directly.
    void tap(QGraphicsItem *button)
    {
        SceneInput(*fixture.stage.scene()).tap(button->mapToScene(button->boundingRect().center()));
        settle();
    }
    void tapInLoginPanel(MainMenuProbe *menu, const QString &button)
    {
        tap(menu->loginRegister->loginPanel()->childAs<AdvancedClip>(QStringLiteral("panel.panel." ) + button));
    }
    // Writes into the fields without key events, so nothing that depends on typing is exercised
    // here.
    void typeLogin(MainMenuProbe *menu, const QString &name, const QString &password)
    {
        menu->loginRegister->loginPanel()->usernameText()->setText(name);
        menu->loginRegister->loginPanel()->passwordText()->setText(password);
    }
    // Runs the event loop until the condition holds or the time is up, then settles in either case
    // so that fades begun by an answer are over. The condition may be called many times and must
    // not change anything.
    bool waitFor(const std::function<bool()> &condition)
    {
        const bool done = QTest::qWaitFor(condition, ANSWER_TIMEOUT);
        settle();
        return done;
    }
    // Lets the layers' effects and the fades end.
    static void settle()
    {
        // Makes 1000 ms out of 100 small steps, so an effect started at the end of another one
        // still gets time to finish. This also moves the clock of the upload interval, but by far
        // less than half an hour.
        for (int step = 0; step < 100; ++step)
            TimerService::instance().advance(10);
    }

    // Counts the requests recorded since the list was last cleared, not those made since this
    // call.
    bool waitForRequests(qsizetype count) { return service.waitForRequests(count, ANSWER_TIMEOUT); }
    // Returns at once if no sync has begun, so callers first wait for a request that shows it is
    // under way. It does not settle, unlike waitFor.
    bool waitUntilSynced(MainMenuProbe *menu)
    {
        return QTest::qWaitFor([menu] { return !menu->statsManager->loadingStats(); }, ANSWER_TIMEOUT);
    }

    // Declared before the fixture so that it is built first and destroyed last; the menu can then
    // reach it for as long as the fixture lives.
    FakeWebService service;
    MainMenuFixture fixture;
};

TEST_F(MainMenuAccountsTest, AStoredPlayerIsSynchronisedAtStartUpWithTheSyncButtonBusyMeanwhile)
{
    // Holds the upload's answer back, which keeps the sync at its first step long enough to see
    // the busy button.
    service.hold(StatsManager::UPLOAD_SCRIPT);
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, preferencesDocument({{"background", "walnut"}}));
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    ASSERT_TRUE(waitForRequests(1));
    // The name is followed by 2, matching the one win and one loss sent, then by moves, time and
    // score of the win (90,300,52) and of the loss (9,30,5).
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-2-90,300,52-9,30,5-0"))
        << "the game left in progress went as a loss";
    // Frame 3 is the busy button; it has to return to frame 1 when the sync ends.
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 3);

    // The later requests go out only after this answer, so they cannot be waited for any earlier.
    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(QTest::qWaitFor([this] { return service.requests.size() >= 3; }, ANSWER_TIMEOUT));
    ASSERT_TRUE(waitUntilSynced(menu));
    // Gives an unwanted fourth request real time to arrive, without which the exact list below
    // would prove less.
    QTest::qWait(100);
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::UPLOAD_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                                              StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 1);
    const GameRecord &klondike = *menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"));
    // Both records end as "d": the unsent win, stored as "n", and the interrupted game, stored as
    // "p".
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"d"});
    // The service offers "walnut", and Ann's stored options name no background, so staying on
    // "felt" shows that the answer was not applied.
    EXPECT_EQ(menu->mainMenu->background->currentLabel(), QStringLiteral("felt"))
        << "a stored record logged into again keeps its own theme";
}

TEST_F(MainMenuAccountsTest, TheSyncButtonUploadsAtOnceAndAReturnFromAGameAfterHalfAnHour)
{
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, preferencesDocument());
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    // The start-up sync makes three requests. They must be over before the list is cleared, or a
    // late one would be taken for a new upload.
    ASSERT_TRUE(waitForRequests(3));
    ASSERT_TRUE(waitUntilSynced(menu));
    QTest::qWait(100);
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isShowing());
    service.requests.clear();

    // Stands for the player coming back from a game, which is one of the moments when an upload is
    // considered.
    emit menu->game->showMainMenu();
    TimerService::instance().advanceUntilIdle();
    QTest::qWait(100);
    EXPECT_TRUE(service.requests.isEmpty()) << "within half an hour of the start-up's upload";

    // Goes one second past the interval, so the next return is due for an upload.
    TimerService::instance().advance(StatsManager::UPLOAD_INTERVAL + 1000);
    // Adds a single unsent win, whose 1, 2 and 3 can be recognised in the request.
    menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"))->stats->winsData
        << std::make_shared<PlayRecord>(1, 2, 3, PlayRecord::STATUS_NOT_UPLOADED);
    emit menu->game->showMainMenu();
    ASSERT_TRUE(waitForRequests(1));
    // Only the new win is listed, so records sent at start-up are not sent twice. The empty place
    // between the two hyphens is the missing losses.
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-1-1,2,3--0"));
    // The sync has to be over before the button is pressed, so that the press meets an idle
    // manager.
    ASSERT_TRUE(waitUntilSynced(menu));
    TimerService::instance().advanceUntilIdle();

    // A changed favourite mark is enough to put a game into the upload, even with no record to
    // send.
    menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"))->isFavouriteChanged = true;
    SceneInput input(*fixture.stage.scene());
    const QPointF sync = menu->mainMenu->synchButton->mapToScene(menu->mainMenu->synchButton->boundingRect().center());
    // Pressed without the helper, so the timer clock stands still between the press and the wait
    // for its request.
    input.tap(sync);
    ASSERT_TRUE(waitForRequests(2)) << "the sync button does not wait for half an hour";
    // The new upload being at index 1 also shows that the sync before it made one request, with no
    // second download or preferences.
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-0---0"));
}

TEST_F(MainMenuAccountsTest, AnUnreadableAnswerOfTheServiceChangesNothingAndShowsNoMessage)
{
    // Elements left open make this unreadable as XML, so the download fails although an answer did
    // arrive.
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<html><body>Down for maintenance");
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    // The upload and the download; the sync must break off after these, which the last check
    // confirms by counting no preferences request.
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(waitFor([menu] { return !menu->statsManager->requestRunning(); }));
    QTest::qWait(100);
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isShowing()) << "the sync failed quietly";
    // A failed sync must also release the button and not leave it on its busy frame.
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 1);
    EXPECT_EQ(service.scripts().count(StatsManager::PREFERENCES_SCRIPT), 0);
}

TEST_F(MainMenuAccountsTest, WithoutAutomaticLoginTheLoginPanelShowsAndNobodyIsSetUp)
{
    fixture.writeStore(annStoreWithoutAutomaticLogin());
    MainMenuProbe *menu = fixture.start();
    settle();
    EXPECT_TRUE(menu->loginRegister->loginPanelVisible());
    EXPECT_FALSE(menu->mainMenuStage->isVisible());
    EXPECT_TRUE(menu->preloaderStage->isVisible());
    EXPECT_TRUE(SoundPlayer::instance().played().isEmpty()) << "no music";
    EXPECT_EQ(menu->gameList->allGameMenuItemsWithoutFilter().length(), 0) << "no list";
    // Stops here if there is no player, because the next line follows the pointer.
    ASSERT_TRUE(menu->currentPlayer());
    EXPECT_EQ(menu->currentPlayer()->name, QStringLiteral("Ann")) << "left current, not set up";
    QTest::qWait(100);
    EXPECT_TRUE(service.requests.isEmpty()) << "no sync";

    // Set only now, after the check that start-up sent nothing.
    service.answer(LoginPanel::LOGIN_SCRIPT, "login");
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, preferencesDocument({{"showAnimations", "1"}}));
    typeLogin(menu, QStringLiteral("Bob"), QStringLiteral("secret1"));
    tapInLoginPanel(menu, QStringLiteral("loginButton"));
    // Ann is still current while the service is being asked, so the wait is for the name to change
    // and not for a player to appear.
    ASSERT_TRUE(waitFor([menu] { return menu->currentPlayer()->name == QLatin1String("Bob"); }));
    // Holds on to the record itself, so the checks below keep to this player whatever becomes
    // current.
    const std::shared_ptr<PlayerRecord> bob = menu->currentPlayer();
    EXPECT_EQ(menu->players().size(), 2);
    // The hash is not ready as soon as the login is through, so the password may be read only
    // after this wait.
    ASSERT_TRUE(fixture.passwordsHashed());
    // The record holds a hash, so it is checked with matches() and not compared with the typed
    // text.
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("secret1"), bob->password));
    EXPECT_TRUE(menu->mainMenuStage->isVisible());
    EXPECT_EQ(menu->gameList->allGameMenuItemsWithoutFilter().length(), 158);
    // The fields of the hidden panel have to leave the tab order, or the keyboard could still
    // reach them behind the list.
    EXPECT_FALSE(menu->loginRegister->loginPanel()->usernameText()->isTabEnabled());
    ASSERT_TRUE(waitFor([this] { return service.scripts().contains(StatsManager::PREFERENCES_SCRIPT); }));
    // No upload comes first, unlike Ann's start-up: Bob is new and has nothing to send.
    EXPECT_EQ(service.scripts(), (QStringList{LoginPanel::LOGIN_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                                              StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(service.requests[1].value("username"), QStringLiteral("Bob"));
    // The request is recorded before its answer has been dealt with, so the flag may change a
    // little later.
    ASSERT_TRUE(waitFor([bob] { return !bob->newPlayer; }));
}

TEST_F(MainMenuAccountsTest, OnceALoginHasSucceededTheLoginPanelTakesNoFurtherPressUntilShownAgain)
{
    fixture.writeStore(annStoreWithoutAutomaticLogin());
    MainMenuProbe *menu = fixture.start();
    settle();
    service.answer(LoginPanel::LOGIN_SCRIPT, "login");
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, preferencesDocument());
    LoginPanel *panel = menu->loginRegister->loginPanel();
    SceneInput input(*fixture.stage.scene());
    // Presses without settling, unlike tap(), because the test needs the short time in which the
    // login panel is still within reach.
    const auto press = [panel, &input](const char *button) {
        auto *clip = panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.") + QLatin1String(button));
        input.tap(clip->mapToScene(clip->boundingRect().center()));
    };
    const QStringList oneLogin{LoginPanel::LOGIN_SCRIPT, StatsManager::DOWNLOAD_SCRIPT, StatsManager::PREFERENCES_SCRIPT};

    typeLogin(menu, QStringLiteral("Bob"), QStringLiteral("secret1"));
    press("loginButton");
    // Uses Qt's wait directly, since waitFor would settle and run the transition to its end before
    // the extra presses.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->currentPlayer()->name == QLatin1String("Bob"); }, ANSWER_TIMEOUT));
    // An impatient player presses on, 30 ms apart, while the list opening over the panel leaves it in reach.
    for (const char *button : {"loginButton", "guestButton"}) {
        // The presses fall 30 and 60 ms after the login on the timer clock. The guest button is
        // included because it could replace Bob as well as log in twice.
        TimerService::instance().advance(30);
        press(button);
        // Real time in which a request started by the extra press would reach the service.
        QTest::qWait(20);
    }
    settle();
    ASSERT_TRUE(waitFor([this] { return service.scripts().contains(StatsManager::PREFERENCES_SCRIPT); }));
    QTest::qWait(100);
    EXPECT_EQ(service.scripts(), oneLogin) << "one login and one sync";
    EXPECT_EQ(menu->currentPlayer()->name, QStringLiteral("Bob")) << "no guest set up over him";
    EXPECT_EQ(menu->players().size(), 2);

    // Shown again by the change of player, the panel logs in as before.
    tap(menu->mainMenu->changePlayerButton);
    ASSERT_TRUE(panel->isShowing());
    // Cleared so that the second login can be compared with the same list as the first.
    service.requests.clear();
    typeLogin(menu, QStringLiteral("Bob"), QStringLiteral("secret1"));
    press("loginButton");
    ASSERT_TRUE(waitFor([this] { return service.scripts().contains(StatsManager::PREFERENCES_SCRIPT); }));
    EXPECT_EQ(service.scripts(), oneLogin);
    EXPECT_EQ(menu->currentPlayer()->name, QStringLiteral("Bob"));
}

TEST_F(MainMenuAccountsTest, ChangingPlayerLeadsToTheLoginPanelAndTheGuestButtonBack)
{
    // Runs with the default service settings; no answers are prepared here and no requests are
    // checked.
    ServiceSettings::restoreDefaults();
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    // Taken before scrolling, as the place the header row has to return to.
    const qreal headerAtTop = menu->gameList->typeHeaders()->y();
    // Ann leaves her list scrolled down.
    SceneInput(*fixture.stage.scene()).wheel(QPointF(300, 300), -120 * 20);
    // Scrolling down makes contentY negative. This confirms that the wheel turn of 20 notches did
    // move the list, without which the later check for 0 would say nothing.
    ASSERT_LT(menu->gameList->contentY(), -100);
    tap(menu->mainMenu->changePlayerButton);
    EXPECT_FALSE(menu->mainMenuStage->isVisible());
    EXPECT_TRUE(menu->loginRegister->loginPanelVisible());
    EXPECT_FALSE(menu->currentPlayer());
    // The stats manager keeps a current player of its own, which has to be cleared together with
    // the menu's.
    EXPECT_FALSE(menu->statsManager->currentPlayer);
    // The list survives the change of player, so its rows must stop showing Ann's figures.
    EXPECT_EQ(menu->gameList->allGameMenuItemsWithoutFilter().getItemAt(0)->winPercentageText->text(),
              QStringLiteral("-"));
    EXPECT_EQ(menu->players().size(), 1) << "Ann's record stays";

    // A half-typed name must not matter to the guest button, which makes a guest whatever the
    // field holds.
    menu->loginRegister->loginPanel()->usernameText()->setText(QStringLiteral("Half"));
    auto *guestButton = menu->loginRegister->loginPanel()->childAs<ButtonClip>(QStringLiteral("panel.panel.guestButton"));
    SceneInput(*fixture.stage.scene()).hoverTo(guestButton->mapToScene(guestButton->boundingRect().center()));
    // Frame 2 is the lit button. It is confirmed here so that frame 1 at the end of the test shows
    // a real reset.
    ASSERT_EQ(guestButton->currentFrame(), 2);
    tapInLoginPanel(menu, QStringLiteral("guestButton"));
    ASSERT_TRUE(menu->currentPlayer());
    EXPECT_TRUE(menu->currentPlayer()->isGuest());
    EXPECT_TRUE(menu->mainMenuStage->isVisible());
    EXPECT_TRUE(menu->mainMenu->loginButton->isVisible());
    EXPECT_EQ(menu->gameList->contentY(), 0) << "the guest's new list starts at its top";
    // The scroll bar is checked apart from the content, as both have to go back to the top.
    EXPECT_EQ(menu->gameList->scrollPane()->scrollBar()->y(), 0);
    EXPECT_EQ(menu->gameList->typeHeaders()->y(), headerAtTop) << "the header row stands over the first row";

    // The guest's login button leaves the guest current under the login panel.
    tap(menu->mainMenu->loginButton);
    EXPECT_FALSE(menu->mainMenuStage->isVisible());
    EXPECT_TRUE(menu->currentPlayer()->isGuest());
    EXPECT_EQ(guestButton->currentFrame(), 1) << "the panel comes back without the last press lit";
}

TEST_F(MainMenuAccountsTest, OfflineAPlayerOfThisDeviceLogsInAndPlaysOn)
{
    ServiceSettings::restoreDefaults();
    // Puts a real hash in place of the stored "x", so that the password typed below can be checked
    // on the device.
    fixture.writeStore(annStoreWithoutAutomaticLogin().replace("\"password\":\"x\"",
                                                               "\"password\":\"" + PasswordHash::make("secret1").toUtf8() + "\""));
    MainMenuProbe *menu = fixture.start();
    settle();
    typeLogin(menu, QStringLiteral("Ann"), QStringLiteral("secret1"));
    tapInLoginPanel(menu, QStringLiteral("loginButton"));
    EXPECT_FALSE(menu->mainMenuStage->isVisible()) << "the stored hash is checked off the interface thread";
    ASSERT_TRUE(waitFor([menu] { return menu->mainMenuStage->isVisible(); }));
    // Compares the pointers: the login must take up Ann's stored record and not make a second one
    // with the same name.
    EXPECT_EQ(menu->currentPlayer(), menu->players().value(0));
    const GameRecord &klondike = *menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"));
    // The interrupted game has gone from "p" to "n": it now counts as a loss that waits for the
    // next upload.
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"n"}) << "the sync failed quietly, nothing lost";
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isShowing());
}

TEST_F(MainMenuAccountsTest, AResetAccountIsMadeCurrentAndGetsItsListAfterTheChange)
{
    fixture.writeStore(annStoreWithoutAutomaticLogin());
    MainMenuProbe *menu = fixture.start();
    settle();
    // This answer accepts the login but leads to the panel that demands a new password, where a
    // plain "login" opens the list.
    service.answer(LoginPanel::LOGIN_SCRIPT, "firstLogin/passwordReset");
    service.answer(ChangePasswordForcePanel::SCRIPT, "updated");
    typeLogin(menu, QStringLiteral("Cy"), QStringLiteral("mailed1"));
    tapInLoginPanel(menu, QStringLiteral("loginButton"));
    ChangePasswordForcePanel *change = menu->loginRegister->changePasswordForcePanel();
    ASSERT_TRUE(waitFor([change] { return change->isShowing(); }));
    EXPECT_EQ(menu->currentPlayer()->name, QStringLiteral("Cy"));
    EXPECT_FALSE(menu->mainMenuStage->isVisible()) << "no list yet";

    // Both fields get the same text, as the second confirms the first.
    change->newPasswordText()->setText(QStringLiteral("chosen7"));
    change->confirmNewPasswordText()->setText(QStringLiteral("chosen7"));
    tap(change->childAs<AdvancedClip>(QStringLiteral("panel.panel.changeButton")));
    OkPopUpPanel *done = menu->loginRegister->changePasswordPopUp();
    ASSERT_TRUE(waitFor([done] { return done->isShowing(); }));
    // The list opens only once this message is confirmed, so the new password alone is not enough
    // to show it.
    tap(done->childAs<AdvancedClip>(QStringLiteral("panel.panel.bottomBar.okButton")));
    EXPECT_TRUE(menu->mainMenuStage->isVisible());
    EXPECT_EQ(menu->gameList->allGameMenuItemsWithoutFilter().length(), 158);
    // Leaves time for a sync to begin, so that its absence from the list below means something.
    QTest::qWait(100);
    EXPECT_EQ(service.scripts(), (QStringList{LoginPanel::LOGIN_SCRIPT, ChangePasswordForcePanel::SCRIPT}))
        << "no statistics sync after a forced change";
}

TEST_F(MainMenuAccountsTest, TheSettingsOpenLoadedAndLeadToTheMailSettingsAndTheBackgrounds)
{
    ServiceSettings::restoreDefaults();
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    settle();
    EXPECT_EQ(menu->game->settingsPanel(), menu->gameSettingsPanel) << "lent to the game screen";
    // Changed in the options behind the panel's back, so the value can reach the panel only if it
    // reads them on opening.
    menu->currentPlayer()->options->cardMoveSpeed = 15;
    tap(menu->mainMenu->settingsButton);
    EXPECT_TRUE(menu->gameSettingsPanel->isShowing());
    EXPECT_EQ(menu->gameSettingsPanel->cardMoveSpeed(), 15) << "loaded from the stored options as it opened";
    EXPECT_EQ(menu->windowsOpen->top(), menu->gameSettingsPanel);

    tap(menu->gameSettingsPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.userSettingsButton")));
    EXPECT_TRUE(menu->userSettingsPanel->isShowing());
    // The user settings lie on top of the game settings, which stay open beneath them.
    EXPECT_EQ(menu->windowsOpen->length(), 2);
    tap(menu->userSettingsPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.changeEmailButton")));
    EXPECT_EQ(menu->windowsOpen->top(), menu->changeEmailPanel);
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // Hands the event straight to the handler, so the test does not depend on which item has the
    // keyboard focus.
    menu->onEngineKeyDown(&escape);
    settle();
    EXPECT_EQ(menu->windowsOpen->top(), menu->userSettingsPanel) << "Escape closes only the top one";
    // Closes the user settings, bringing the game settings back to the top for the next press.
    tap(menu->userSettingsPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.cancelButton")));

    tap(menu->gameSettingsPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.changeBackgroundButton")));
    EXPECT_EQ(menu->windowsOpen->top(), menu->changeBackgroundPanel);
    tap(menu->changeBackgroundPanel->backgrounds().value(QStringLiteral("slate")));
    EXPECT_EQ(menu->currentPlayer()->options->background, QStringLiteral("slate")) << "stored at each tap";
    // One tap has to reach every place checked here: the stored options, the menu, the preloader
    // and the settings panel.
    EXPECT_EQ(menu->mainMenu->background->currentLabel(), QStringLiteral("slate")) << "and applied everywhere";
    EXPECT_EQ(menu->preloader->background->currentLabel(), QStringLiteral("slate"));
    EXPECT_EQ(menu->gameSettingsPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.background"))->currentLabel(),
              QStringLiteral("slate"));
    tap(menu->changeBackgroundPanel->childAs<AdvancedClip>(QStringLiteral("panel.panel.bottomBar.cancelButton")));
    // Cancelling undoes what the tap had already stored, going back to the background in use when
    // the panel opened.
    EXPECT_EQ(menu->currentPlayer()->options->background, QStringLiteral("felt"));
    EXPECT_EQ(menu->mainMenu->background->currentLabel(), QStringLiteral("felt"));
    EXPECT_EQ(menu->windowsOpen->top(), menu->gameSettingsPanel);
}

TEST_F(MainMenuAccountsTest, ThePreferencesFromTheServiceReachTheSettingsPanels)
{
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, preferencesDocument());
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    // Checked before any waiting, while no answer has been handled yet; it shows that the box
    // starts ticked.
    EXPECT_TRUE(menu->userSettingsPanel->receiveGameUpdatesCheckbox()->selected);
    ASSERT_TRUE(waitFor([this] { return service.scripts().contains(StatsManager::PREFERENCES_SCRIPT); }));
    // The request being recorded does not mean that its answer has been applied, so the option
    // needs a wait of its own.
    ASSERT_TRUE(waitFor([menu] { return !menu->currentPlayer()->options->receiveGameUpdates; }));
    EXPECT_FALSE(menu->userSettingsPanel->receiveGameUpdatesCheckbox()->selected) << "refreshed at updateStats";
}

} // namespace
