/*
 * Checks the main menu from start-up through players, stored data and dialogs to the layout of its
 * bars. A test prepares the store file, the edition or the stage size first and then starts the
 * menu through the fixture, since start-up reads them. Restarting shows what lasts: one way of
 * ending lets the program write at exit, the other kills it, so that what is found afterwards was
 * on the device already. Delayed writes and effects move on as the test advances the timer
 * service, while password hashes are waited for through the fixture.
 */
#include "support/MainMenuFixture.h"

#include "accounts/GameSettingsPanel.h"
#include "accounts/LoginPanel.h"
#include "accounts/LoginRegister.h"
#include "controllers/Config.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/DialogButton.h"
#include "library/display/InputText.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/effects/Effect.h"
#include "library/panels/IconButton.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/utils/FrameClock.h"
#include "mainMenu/CreditsPanel.h"
#include "mainMenu/FilterDropDown.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/PreloaderDisplay.h"
#include "mainMenu/StartGamePanel.h"
#include "mainMenu/VersionHistoryPanel.h"
#include "store/PasswordHash.h"
#include "store/StoreDocument.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

QString statText(AdvancedClip *box)
{
    return MainMenuBackgroundDisplay::statText(box)->text();
}

// Builds statistics by their counts: recordWith(2, 1) gives three plays of which two are won,
// shown as 67%. The figures within each play are the same throughout, as the tests here look at
// how many there are.
std::shared_ptr<GameRecord> recordWith(int wins, int losses)
{
    auto record = std::make_shared<GameRecord>();
    for (int i = 0; i < wins; ++i)
        record->stats->winsData << std::make_shared<PlayRecord>(80, 300, 52, PlayRecord::STATUS_NOT_UPLOADED);
    for (int i = 0; i < losses; ++i)
        record->stats->lossesData << std::make_shared<PlayRecord>(10, 60, 5, PlayRecord::STATUS_NOT_UPLOADED);
    return record;
}

// A store file whose current player is Ann, with the options and games given.
QByteArray annStore(const QString &options = QStringLiteral(R"("background":"ocean","playSounds":false,
                        "selectedFilterMain":"ALL")"),
                    const QString &gameData = QStringLiteral(R"("klondikeDeal1":{"stats":{
        "winsData":[{"moves":90,"time":300,"score":52,"status":"d"}],
        "lossesData":[{"moves":9,"time":30,"score":5,"status":"n"},{"moves":4,"time":20,"score":2,"status":"u"}]}})"))
{
    // Both texts are filled in by one call of arg(), so a percent sign with a digit inside the
    // options would not be taken for a place to fill. With the default game data Ann has one win
    // and two losses, hence 3 plays and 33%.
    return QStringLiteral(R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
        {"name":"Ann","password":"x","newPlayer":false,"options":{%1},"gameData":{%2}}]})")
        .arg(options, gameData)
        .toUtf8();
}

// Does not start the menu itself, so a test can write a store, resize the stage or pick the
// edition beforehand.
class MainMenuTest : public ::testing::Test
{
protected:
    MainMenuFixture fixture;
};

TEST_F(MainMenuTest, ANewStoreStartsTheGuestOnTheMenuWithTheOpeningMusic)
{
    MainMenuProbe *menu = fixture.start();
    EXPECT_TRUE(menu->mainMenuStage->isVisible()) << "shown at once in this edition";
    EXPECT_FALSE(menu->preloaderStage->isVisible()) << "wholly covered by the menu, so not drawn";
    EXPECT_FALSE(menu->gameStage->isVisible());
    // Compares the whole list, so a second sound at start-up would fail here as well.
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{MainMenu::OPENING_MUSIC});

    ASSERT_TRUE(menu->currentPlayer());
    EXPECT_TRUE(menu->currentPlayer()->isGuest());
    EXPECT_TRUE(menu->players().isEmpty()) << "the guest never joins the players";
    EXPECT_TRUE(menu->m_store->hasPlayers());
    EXPECT_TRUE(menu->m_store->logMeInAutomatically());
    // Counted with and without the filter: under "ALL" nothing may be left out, so both lengths
    // equal the number of games.
    EXPECT_EQ(menu->gameList->allGameMenuItemsWithoutFilter().length(), Config::numberOfGames());
    EXPECT_EQ(menu->gameList->allGameMenuItems().length(), Config::numberOfGames());

    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    EXPECT_TRUE(page.loginButton->isVisible());
    EXPECT_FALSE(page.changePlayerButton->isVisible());
    EXPECT_FALSE(page.synchButton->isVisible());
    EXPECT_FALSE(menu->playerNameText->isVisible());
    EXPECT_FALSE(page.searchText->isVisible()) << "no search box in the mobile edition";
    EXPECT_EQ(MainMenuBackgroundDisplay::filterText(page.filterMain)->text(), QStringLiteral("ALL"));
    EXPECT_FALSE(page.filterSub->isVisible());
    EXPECT_EQ(page.background->currentLabel(), QStringLiteral("felt"));
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isVisible());

    // The layers lie in their order, the pop-up over them all.
    const QList<QGraphicsItem *> layers = menu->childItems();
    EXPECT_LT(layers.indexOf(menu->preloaderStage), layers.indexOf(menu->mainMenuStage));
    EXPECT_LT(layers.indexOf(menu->mainMenuStage), layers.indexOf(menu->gameStage));
    EXPECT_LT(layers.indexOf(menu->gameStage), layers.indexOf(menu->mainMenuErrorPopUp));

    EXPECT_FALSE(FrameClock::instance().running()) << "nothing moves, so no frames run";

    // The delayed write is due after exactly this time, and it has to happen without any action by
    // the player.
    TimerService::instance().advance(LocalStore::WRITE_DELAY);
    const QByteArray onDevice = fixture.storeOnDevice();
    ASSERT_FALSE(onDevice.isEmpty()) << "the new store is written soon, not only at exit";
    // The file is read into a separate object, so the checks tell what is on the device and not
    // what the running store remembers.
    SharedObject written;
    EXPECT_EQ(StoreDocument::read(onDevice, written), StoreDocument::Result::Read);
    EXPECT_TRUE(written.hasPlayers());
    EXPECT_TRUE(written.logMeInAutomatically());
}

// Records the state at the moments when a player is set, to pin what has to exist by then.
TEST_F(MainMenuTest, StartUpRunsInItsOrderUpToTheLayout)
{
    QStringList steps;
    // The callback gets the menu before it starts, which is the one chance to hook into the player
    // being set during start-up.
    MainMenuProbe *menu = fixture.start(GlobalVars::MOBILE_VERSION, [&steps](MainMenuProbe *probe) {
        probe->whenPlayerSet = [&steps, probe] {
            steps << QStringLiteral("player set: layers %1 %2 %3, sounds %4, rows %5")
                         .arg(probe->preloaderStage->isVisible())
                         .arg(probe->mainMenuStage->isVisible())
                         .arg(probe->gameStage->isVisible())
                         .arg(SoundPlayer::instance().played().join(QLatin1Char(',')))
                         .arg(probe->gameList->allGameMenuItemsWithoutFilter().length());
        };
    });
    // Connected after the start, so these two record what the second set-up does to a layer that
    // is already open.
    QObject::connect(menu->mainMenuStage, &StagePanel::panelOpenedStart, [&steps] { steps << "menu layer opens"; });
    QObject::connect(menu->mainMenuStage, &StagePanel::panelClosedStart, [&steps] { steps << "menu layer closes"; });
    steps << QStringLiteral("started: rows %1, row width %2")
                 .arg(menu->gameList->allGameMenuItemsWithoutFilter().length())
                 .arg(menu->gameList->allGameMenuItems().getItemAt(0)->width());
    // Sets up a guest again on the running menu. The hook then reports 158 rows where it reported
    // 0 during start-up.
    menu->setupGuest();
    EXPECT_EQ(steps, (QStringList{"player set: layers 0 1 0, sounds OpeningMusic, rows 0",
                                  "started: rows 158, row width 994",
                                  "player set: layers 0 1 0, sounds OpeningMusic, rows 158"}))
        << "the store opened and the layers made and shown before the guest; the rows after it, laid out for the "
           "stage; a set-up on the open layer neither opens nor closes it";
}

// A dialog's box background shows the theme; its backdrop spans the window.
QString themeOf(Panel *panel)
{
    return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.background"))->currentLabel();
}

// Reads the outer background, one level above the box whose label themeOf() reads.
qreal backdropWidthOf(Panel *panel)
{
    return panel->childAs<AdvancedClip>(QStringLiteral("panel.background"))->width();
}

// Dialogs and the game screen are made when first used. Made late, they still have to get the
// place, theme, width and options that earlier steps would have given them.
TEST_F(MainMenuTest, WhatTheMenuDoesNotShowIsMadeAtItsFirstUseInItsPlaceAndTheme)
{
    fixture.writeStore(annStore(QStringLiteral(R"("background":"ocean","playSounds":false,
        "selectedFilterMain":"ALL","cardMoveSpeed":15)")));
    MainMenuProbe *menu = fixture.start();
    // These checks have to come first: using any of the holders as a pointer makes its object,
    // while isMade() just asks.
    EXPECT_FALSE(menu->game.isMade());
    EXPECT_FALSE(menu->loginRegister.isMade());
    EXPECT_FALSE(menu->startGamePanel.isMade());
    EXPECT_FALSE(menu->gameSettingsPanel.isMade());
    EXPECT_FALSE(menu->creditsPanel.isMade());
    EXPECT_FALSE(menu->mainMenuErrorPopUp.isMade());

    // Made against their order, they stack in it.
    OkPopUpPanel *popUp = menu->mainMenuErrorPopUp;
    GameSettingsPanel *settings = menu->gameSettingsPanel;
    StartGamePanel *help = menu->startGamePanel;
    const QList<QGraphicsItem *> overLayers = menu->childItems();
    EXPECT_LT(overLayers.indexOf(menu->gameStage), overLayers.indexOf(help));
    EXPECT_LT(overLayers.indexOf(help), overLayers.indexOf(settings));
    EXPECT_LT(overLayers.indexOf(settings), overLayers.indexOf(popUp)) << "the message stays over everything";
    // The same trial inside the menu page: the version history is made before the credits and
    // still has to lie over them.
    VersionHistoryPanel *versions = menu->versionHistoryPanel;
    CreditsPanel *credits = menu->creditsPanel;
    const QList<QGraphicsItem *> inMenu = menu->mainMenu->childItems();
    EXPECT_LT(inMenu.indexOf(credits), inMenu.indexOf(versions));
    EXPECT_LT(inMenu.indexOf(versions), inMenu.indexOf(menu->filterMainDropDown)) << "the filter list opens over them";

    // The list's type is spelled out because the panels are of different classes and no common
    // type could be deduced.
    for (Panel *panel : std::initializer_list<Panel *>{popUp, settings, help, versions, credits}) {
        EXPECT_EQ(themeOf(panel), QStringLiteral("ocean")) << "Ann's theme, applied before it was made";
        EXPECT_EQ(backdropWidthOf(panel), 1024);
    }
    EXPECT_EQ(settings->cardMoveSpeed(), 15) << "filled in from the player's options as it was made";
    // The game screen is made on this line, after the settings panel, and has to receive that very
    // panel and not one of its own.
    EXPECT_EQ(menu->game->settingsPanel(), static_cast<Panel *>(settings)) << "lent as the game screen is made";
    EXPECT_FALSE(menu->loginRegister->loginPanel()->usernameText()->isTabEnabled())
        << "made under the menu, its fields are out of the tab order as after any set-up";
}

TEST_F(MainMenuTest, TheWebEditionOpensTheMenuLayerWithItsEffectAndTheStartSound)
{
    MainMenuProbe *menu = fixture.start(GlobalVars::WEB_VERSION);
    // Read before time is advanced; the default edition shows the layer at full size from the
    // start.
    EXPECT_LT(menu->mainMenuStage->scale(), 0.1) << "the zoom starts from nothing";
    EXPECT_TRUE(menu->preloaderStage->isVisible()) << "showing around the growing menu";
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{MainMenu::OPENING_MUSIC})
        << "the start sound waits for a player with sounds on";
    bool opened = false;
    QObject::connect(menu->mainMenuStage, &StagePanel::panelOpenedEnd, [&opened] { opened = true; });
    // Stops 50 ms short of the effect's length, then steps 100 ms on, so the end signal is pinned
    // to within 50 ms on either side.
    TimerService::instance().advance(qint64(MainMenu::LAYER_EFFECT_SECONDS * 1000) - 50);
    EXPECT_FALSE(opened);
    TimerService::instance().advance(100);
    EXPECT_TRUE(opened);
    EXPECT_DOUBLE_EQ(menu->mainMenuStage->scale(), 1);
    EXPECT_DOUBLE_EQ(menu->mainMenuStage->opacity(), 1);
    EXPECT_EQ(menu->mainMenuStage->pos(), QPointF(0, 0));
    EXPECT_FALSE(menu->preloaderStage->isVisible());

    bool closed = false;
    QObject::connect(menu->mainMenuStage, &StagePanel::panelClosedEnd, [&closed] { closed = true; });
    menu->mainMenuStage->closePanel();
    // After 20 ms the menu has barely begun to shrink, yet the preloader behind it already has to
    // be drawn, or a gap would show at the edges.
    TimerService::instance().advance(20);
    EXPECT_TRUE(menu->preloaderStage->isVisible()) << "uncovered as soon as the menu shrinks";
    TimerService::instance().advance(qint64(MainMenu::LAYER_EFFECT_SECONDS * 1000));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(menu->preloaderStage->isVisible());
}

// Expects the default store of annStore() in each place that shows it: name, buttons, theme, the
// game's row and the totals.
TEST_F(MainMenuTest, AStoredNamedPlayerIsSetUpWithTheirRecordsAndTheme)
{
    fixture.writeStore(annStore());
    MainMenuProbe *menu = fixture.start();
    EXPECT_TRUE(SoundPlayer::instance().played().isEmpty()) << "Ann has sounds off: no music";
    ASSERT_EQ(menu->players().size(), 1);
    EXPECT_EQ(menu->currentPlayer(), menu->players()[0]);

    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    EXPECT_TRUE(page.changePlayerButton->isVisible());
    EXPECT_FALSE(page.loginButton->isVisible());
    EXPECT_TRUE(page.synchButton->isVisible());
    EXPECT_TRUE(menu->playerNameText->isVisible());
    EXPECT_EQ(menu->playerNameText->text(), QStringLiteral("ANN"));
    EXPECT_EQ(page.background->currentLabel(), QStringLiteral("ocean"));
    EXPECT_EQ(menu->preloader->background->currentLabel(), QStringLiteral("ocean"));

    MenuItemDisplay &klondike = *menu->row(QStringLiteral("klondikeDeal1"));
    // One win out of three plays, rounded to 33%. As this is the one game with plays, the totals
    // below repeat its figures, and the two counts of games read 1 of 158.
    EXPECT_EQ(klondike.winPercentageText->text(), QStringLiteral("33%"));
    EXPECT_EQ(klondike.playsText->text(), QStringLiteral("3"));
    EXPECT_EQ(statText(page.playsStat), QStringLiteral("3"));
    EXPECT_EQ(statText(page.wonStat), QStringLiteral("33%"));
    EXPECT_EQ(statText(page.allPlaysStat), QStringLiteral("1/158"));
    EXPECT_EQ(statText(page.allWonStat), QStringLiteral("1/158"));
}

// A guest is written to the store but not taken over at the next start: the game played before
// shows a dash again and no game counts as won.
TEST_F(MainMenuTest, AStoredGuestMakesWayForANewGuestWithNoStatistics)
{
    fixture.writeStore(R"({"format":1,"players":[],"logMeInAutomatically":true,"currentPlayer":
        {"name":"","gameData":{"klondikeDeal1":{"stats":{"winsData":[{"moves":1,"time":1,"score":1,"status":"n"}]}}}}})");
    MainMenuProbe *menu = fixture.start();
    EXPECT_TRUE(menu->currentPlayer()->isGuest());
    EXPECT_TRUE(menu->currentPlayer()->gameData.isEmpty());
    EXPECT_EQ(menu->row(QStringLiteral("klondikeDeal1"))->playsText->text(), QStringLiteral("-"));
    EXPECT_EQ(statText(menu->mainMenu->allWonStat), QStringLiteral("0/158"));
}

// Unlike the default options of annStore(), these hold no selectedFilterMain. The stored values
// false, 6 and walnut then give way to true, 10 and felt, and the two filter values get their
// defaults, while showAnimations and the sort stay as saved.
TEST_F(MainMenuTest, ARecordOfAnOlderVersionGetsItsFiveDefaultsAtSetUp)
{
    fixture.writeStore(annStore(QStringLiteral(R"("showPlaceholderNumbers":false,"cardMoveSpeed":6,
        "background":"walnut","showAnimations":false,"sortColumn":"sortOdds","sortAscending":false)")));
    MainMenuProbe *menu = fixture.start();
    const PlayerOptions &options = *menu->currentPlayer()->options;
    EXPECT_TRUE(options.showPlaceholderNumbers);
    EXPECT_EQ(options.cardMoveSpeed, 10);
    EXPECT_EQ(options.selectedFilterMain, QStringLiteral("ALL"));
    EXPECT_EQ(options.selectedFilterSub, QString());
    EXPECT_EQ(options.background, QStringLiteral("felt"));
    EXPECT_FALSE(options.showAnimations) << "otherwise used unchanged";
    EXPECT_EQ(menu->mainMenu->background->currentLabel(), QStringLiteral("felt"));
    EXPECT_EQ(menu->sortColumn, QStringLiteral("sortOdds")) << "the saved sort is restored";
    EXPECT_FALSE(menu->sortAscending);
}

TEST_F(MainMenuTest, LoggingInFindsTheRecordByItsExactNameAndKeepsNoClearPassword)
{
    MainMenuProbe *menu = fixture.start();
    // The list's sort is changed before the login so that a new player, who has no options yet,
    // can be seen to take it over.
    menu->sortColumn = QStringLiteral("sortOdds");
    menu->sortAscending = false;
    menu->createFakePlayer(QStringLiteral("Ann"), QStringLiteral("pass1"));
    // Kept to show later that logging in again brings back this same record and not an equal copy.
    const std::shared_ptr<PlayerRecord> ann = menu->currentPlayer();
    ASSERT_EQ(menu->players(), PlayerRecords{ann});
    EXPECT_TRUE(ann->newPlayer);
    EXPECT_EQ(ann->options->sortColumn, QStringLiteral("sortOdds")) << "copied from the list's sort";
    EXPECT_FALSE(ann->options->sortAscending);
    EXPECT_TRUE(ann->password.isEmpty()) << "the hash is made off the interface thread";
    // Waits until the hash made in the background has arrived; before this the password field is
    // still empty.
    ASSERT_TRUE(fixture.passwordsHashed());
    EXPECT_NE(ann->password, QStringLiteral("pass1"));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("pass1"), ann->password));
    // Two marks on the record, a play and a changed option, that have to be there still after the
    // other logins.
    ann->gameData.insert(QStringLiteral("golfAceKingWrap"), recordWith(1, 0));
    ann->options->playSounds = false;

    menu->createFakePlayer(QStringLiteral("ann"), QStringLiteral("other"));
    EXPECT_EQ(menu->players().size(), 2) << "another letter case is another player";

    // Two logins in quick succession: the later password is the one kept.
    menu->createFakePlayer(QStringLiteral("Ann"), QStringLiteral("pass2"));
    // No wait in between, so two hashes are under way at once, and the later login has to win
    // whichever is finished first.
    menu->createFakePlayer(QStringLiteral("Ann"), QStringLiteral("pass3"));
    EXPECT_EQ(menu->currentPlayer(), ann);
    EXPECT_EQ(menu->players().size(), 2);
    // A record that was found again is no longer new, unlike at its first login.
    EXPECT_FALSE(ann->newPlayer);
    ASSERT_TRUE(fixture.passwordsHashed());
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("pass3"), ann->password));
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("pass2"), ann->password));
    EXPECT_FALSE(ann->options->playSounds);
    EXPECT_TRUE(ann->gameData.contains(QStringLiteral("golfAceKingWrap")));

    // An empty name means the guest: no record is added to the players and no hash is made.
    menu->createFakePlayer(QString(), QString());
    EXPECT_TRUE(menu->currentPlayer()->isGuest());
    EXPECT_TRUE(menu->currentPlayer()->password.isEmpty());
    EXPECT_EQ(menu->players().size(), 2);
}

TEST_F(MainMenuTest, TheGuestsPlaysCountWhileTheyPlayAndGoWithTheNextGuest)
{
    MainMenuProbe *menu = fixture.start();
    // Put straight into the record, of which the list learns nothing, so the refresh on the next
    // line is needed before the row shows 2 of 3 as 67%.
    menu->currentPlayer()->gameData.insert(QStringLiteral("golfAceKingWrap"), recordWith(2, 1));
    menu->updateStatsAndOptions();
    EXPECT_EQ(menu->row(QStringLiteral("golfAceKingWrap"))->winPercentageText->text(), QStringLiteral("67%"));
    EXPECT_EQ(statText(menu->mainMenu->playsStat), QStringLiteral("3"));

    // A new guest replaces the old one together with its records, so the row goes back to the dash
    // and the total to 0.
    menu->setupGuest();
    EXPECT_EQ(menu->row(QStringLiteral("golfAceKingWrap"))->winPercentageText->text(), QStringLiteral("-"));
    EXPECT_EQ(statText(menu->mainMenu->playsStat), QStringLiteral("0"));
    EXPECT_TRUE(menu->players().isEmpty());
}

// Takes three ways to the file in turn: the delayed write after input, the write at exit, and the
// write when the program is left for another.
TEST_F(MainMenuTest, StatisticsSurviveARestartAndAKilledProgram)
{
    fixture.writeStore(annStore());
    MainMenuProbe *menu = fixture.start();
    // What the game screen does at the end of a game: the record is written in place.
    menu->currentPlayer()->gameData.insert(QStringLiteral("golfAceKingWrap"), recordWith(1, 1));
    // The insert above does not notify the store. The end of a touch or click, followed by the
    // write delay, is how the change gets to the file before the program is killed.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Sent to the viewport and not to the stage, because that is the widget of a graphics view
    // that receives the mouse.
    QCoreApplication::sendEvent(fixture.stage.viewport(), &release);
    TimerService::instance().advance(LocalStore::WRITE_DELAY);

    menu = fixture.killAndRestart();
    EXPECT_EQ(menu->row(QStringLiteral("golfAceKingWrap"))->playsText->text(), QStringLiteral("2"));

    // No input and no delay follow this change, so it depends on the write at an ordinary exit.
    // Four losses show as 0%, which differs from the dash of no plays.
    menu->currentPlayer()->gameData.insert(QStringLiteral("acesUp"), recordWith(0, 4));
    menu = fixture.restart();
    EXPECT_EQ(menu->row(QStringLiteral("acesUp"))->winPercentageText->text(), QStringLiteral("0%"))
        << "written at exit";
    EXPECT_EQ(menu->row(QStringLiteral("golfAceKingWrap"))->playsText->text(), QStringLiteral("2"));

    // Leaving the program for another writes at once.
    menu->currentPlayer()->gameData.insert(QStringLiteral("alhambra"), recordWith(1, 0));
    // No time is advanced between this signal and the kill, so a delayed write would come too
    // late.
    emit fixture.stage.deactivated();
    menu = fixture.killAndRestart();
    EXPECT_EQ(menu->row(QStringLiteral("alhambra"))->winPercentageText->text(), QStringLiteral("100%"));
}

TEST_F(MainMenuTest, AnUnreadableStoreIsKeptAsideAndThePlayerIsToldPlainly)
{
    // Cutting the text after 60 bytes leaves the JSON unclosed, so nothing of it can be read.
    const QByteArray broken = annStore().left(60);
    fixture.writeStore(broken);
    MainMenuProbe *menu = fixture.start();
    ASSERT_FALSE(menu->m_store->backupPath().isEmpty());
    QFile backup(menu->m_store->backupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The copy has to match byte for byte, as it is all that is left of the player's data.
    EXPECT_EQ(backup.readAll(), broken);

    EXPECT_TRUE(menu->mainMenuErrorPopUp->isShowing());
    const TextField *message = menu->mainMenuErrorPopUp->childAs<TextField>(QStringLiteral("panel.panel.descriptionText"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->text().contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(message->text().contains(menu->m_store->backupPath()));
    EXPECT_TRUE(menu->windowsOpen->isEmpty()) << "messages stand outside the window stack";
    EXPECT_TRUE(menu->currentPlayer()->isGuest()) << "a new store";
}

// Between a sound store and an unreadable one: a single play cannot be read, and just that play is
// dropped.
TEST_F(MainMenuTest, AStoreWithABadPartKeepsTheRestInUseAndSaysWhatWasLeftOut)
{
    // The second win has the status "x", which is not accepted. Of three stored plays one win and
    // one loss remain, hence the 2 in the row.
    QByteArray spoilt = annStore(QStringLiteral(R"("selectedFilterMain":"ALL")"),
                                 QStringLiteral(R"("klondikeDeal1":{"stats":{
        "winsData":[{"moves":90,"time":300,"score":52,"status":"d"},{"moves":91,"time":301,"score":52,"status":"x"}],
        "lossesData":[{"moves":9,"time":30,"score":5,"status":"n"}]}})"));
    fixture.writeStore(spoilt);
    MainMenuProbe *menu = fixture.start();
    ASSERT_TRUE(menu->currentPlayer());
    EXPECT_EQ(menu->currentPlayer()->name, QStringLiteral("Ann")) << "set up as usual";
    EXPECT_EQ(menu->row(QStringLiteral("klondikeDeal1"))->playsText->text(), QStringLiteral("2"))
        << "the readable plays in use";

    EXPECT_TRUE(menu->mainMenuErrorPopUp->isShowing());
    const TextField *message = menu->mainMenuErrorPopUp->childAs<TextField>(QStringLiteral("panel.panel.descriptionText"));
    ASSERT_TRUE(message);
    // The message names the place of the loss by the game's title and the player's name, and not
    // by the keys used in the file.
    EXPECT_TRUE(message->text().contains(QStringLiteral(R"(a won play of Klondike (1 Deck, Deal 1) of the player "Ann")")))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(menu->m_store->backupPath()));
    EXPECT_FALSE(message->text().contains(QStringLiteral("new store"))) << "nothing else was lost";
    QFile backup(menu->m_store->backupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup is the file as it was found, with the play that was left out still in it.
    EXPECT_EQ(backup.readAll(), spoilt);

    // The bad play is no longer in the file after the set-up, so this start finds nothing to
    // report and still counts 2 plays.
    menu = fixture.killAndRestart();
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isShowing()) << "the store in use was written at the set-up";
    EXPECT_EQ(menu->row(QStringLiteral("klondikeDeal1"))->playsText->text(), QStringLiteral("2"));
}

TEST_F(MainMenuTest, ALoginReplacesAHashOfAnEarlierVersionWithOneOfTodaysRounds)
{
    // The number of rounds is a setting shared by the whole program, so it is remembered here and
    // put back as soon as the older hash is made.
    const int testRounds = PasswordHash::rounds();
    PasswordHash::setRoundsForTests(testRounds / 10);
    const QString older = PasswordHash::make(QStringLiteral("pass1"));
    PasswordHash::setRoundsForTests(testRounds);
    fixture.writeStore(annStore().replace("\"password\":\"x\"", "\"password\":\"" + older.toUtf8() + "\""));
    MainMenuProbe *menu = fixture.start();
    // Waits even though no hash is expected: had the start begun to replace the old one, the
    // result would be in by now and the next check would notice.
    ASSERT_TRUE(fixture.passwordsHashed());
    EXPECT_EQ(menu->currentPlayer()->password, older) << "a hash is kept as it is until a login";

    // A login is the moment when the clear password is at hand, which making a hash with more
    // rounds requires.
    menu->createFakePlayer(QStringLiteral("Ann"), QStringLiteral("pass1"));
    ASSERT_TRUE(fixture.passwordsHashed());
    EXPECT_EQ(PasswordHash::roundsOf(menu->currentPlayer()->password), testRounds);
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("pass1"), menu->currentPlayer()->password));
    // No input or delay comes before the kill, so the new hash must have been written by the time
    // it was ready.
    menu = fixture.killAndRestart();
    EXPECT_EQ(PasswordHash::roundsOf(menu->currentPlayer()->password), testRounds) << "written once it was made";
}

// A dialog without content, enough to be shown, stacked and closed; it keeps the test independent
// of what any real dialog does with Escape.
class OpenDialog : public Panel
{
public:
    OpenDialog() : Panel(nullptr) {}
};

TEST_F(MainMenuTest, EscapeClosesOnlyTheTopDialog)
{
    MainMenuProbe *menu = fixture.start();
    auto *first = AdvancedClip::create<OpenDialog>();
    auto *second = AdvancedClip::create<OpenDialog>();
    for (Panel *dialog : {static_cast<Panel *>(first), static_cast<Panel *>(second)}) {
        // As a child of the menu the dialog is deleted along with it, and it lies in the scene as
        // the menu's own dialogs do.
        dialog->setParentItem(menu);
        menu->showPanel(dialog);
    }
    // Clears the opening music, so the count at the end holds nothing but the clicks of closing.
    SoundPlayer::instance().clearPlayed();
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.stage, &escape);
    EXPECT_EQ(menu->windowsOpen->length(), 1);
    EXPECT_EQ(menu->windowsOpen->top(), first);
    EXPECT_FALSE(second->isShowing());
    EXPECT_TRUE(first->isShowing());
    QCoreApplication::sendEvent(&fixture.stage, &escape);
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    EXPECT_FALSE(first->isShowing());
    // The third Escape meets an empty stack and has to pass without a sound, leaving two clicks
    // for three key releases.
    QCoreApplication::sendEvent(&fixture.stage, &escape);
    EXPECT_EQ(SoundPlayer::instance().played().size(), 2) << "a click for each dialog closed, none after";
}

TEST_F(MainMenuTest, AStageSmallerThanTheLeastIsLaidOutAtTheLeast)
{
    // Resized before the start, so the first layout already has to hold to the least size of 600
    // by 400 and not follow the 500 by 300 of the stage.
    fixture.stage.resize(500, 300);
    MainMenuProbe *menu = fixture.start();
    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    EXPECT_EQ(page.topBar->width(), 600);
    // The bar's lower edge lies at 400, below the visible 300, since the page is laid out larger
    // than the stage.
    EXPECT_EQ(page.bottomBar->y(), 400 - page.bottomBar->height());
    EXPECT_EQ(page.background->width(), 600);
    EXPECT_EQ(menu->preloader->background->height(), 400);
    EXPECT_EQ(menu->gameList->allGameMenuItems().getItemAt(0)->width(), 578);
    EXPECT_EQ(page.statsButton->x() + page.statsButton->width(), 598) << "the guest's statistics button at the edge";
}

// Finds the exact widths at which one icon fewer fits, from the sum of everything else on the bar.
TEST_F(MainMenuTest, ANarrowBarDropsTheDownloadIconsFromTheFirst)
{
    MainMenuProbe *menu = fixture.start();
    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    // Built from the widths of the parts themselves, so the limits below stay right when a picture
    // changes size.
    const qreal fixedPart = 2 + page.QuorbelLogo->width() + 31 * 3 + page.creditsButton->width() + 2
                            + page.settingsButton->width() + 2 + 3 + page.loginButton->width();
    struct Case
    {
        qreal width;
        int shown;
    };
    // Each icon takes 31 units and some space has to be left over: 94 is more than 3 × 31, so
    // three fit, while 93 is not and leaves two. In the same way 63 gives two, 62 gives one and 31
    // none.
    for (const Case &c : {Case{fixedPart + 94, 3}, Case{fixedPart + 93, 2}, Case{fixedPart + 63, 2},
                          Case{fixedPart + 62, 1}, Case{fixedPart + 31, 0}}) {
        menu->layoutBars(c.width, 400);
        const QList<ButtonClip *> &icons = menu->downloadIcons;
        for (int i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->isVisible(), i >= icons.size() - c.shown) << c.width << " icon " << i;
        // The bar always ends 2 units before the right edge: with the last icon while one is
        // shown, otherwise with the logo.
        if (c.shown == 0)
            EXPECT_EQ(page.QuorbelLogo->x() + page.QuorbelLogo->width(), c.width - 2);
        else
            EXPECT_EQ(icons.last()->x() + icons.last()->width(), c.width - 2);
    }
}

TEST_F(MainMenuTest, ALongPlayerNameGivesWayToTheChangePlayerButton)
{
    fixture.writeStore(annStore());
    MainMenuProbe *menu = fixture.start();
    DialogButton *button = menu->mainMenu->changePlayerButton;
    // The usual arrangement, with the button 5 units after the name. It is checked first so that
    // the change further down has something to differ from.
    EXPECT_EQ(button->x(), menu->playerNameText->x() + menu->playerNameText->width() + 5);
    EXPECT_EQ(menu->playerNameText->y(), button->y() + 5);

    // Sixty wide letters are too long for the bar. The refresh puts the new text in place and the
    // resize then lays it out; the checks need both.
    menu->currentPlayer()->name = QString(60, QLatin1Char('W'));
    menu->updateStatsAndOptions();
    menu->onResize();
    EXPECT_FALSE(menu->playerNameText->isVisible());
    // With the name hidden the button moves to the left margin and does not keep the place after
    // the name.
    EXPECT_EQ(button->x(), 2);
    EXPECT_LT(button->x() + button->width(), menu->mainMenu->settingsButton->x());
}

TEST_F(MainMenuTest, TotalBoxesThatDoNotFitHideAndTheRestCloseUpFromTheRight)
{
    MainMenuProbe *menu = fixture.start();
    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    const QList<AdvancedClip *> boxes = page.statBoxes();
    // The boxes are taken in the order won, plays, all won, all plays, each with a gap of 6. Of
    // 100 units, 206 is too much, 56 fits and leaves 44, 86 is too much, and 36 fits again.
    const qreal widths[] = {200, 50, 80, 30};
    for (int i = 0; i < 4; ++i)
        MainMenuBackgroundDisplay::boxBackground(boxes[i])->setWidth(widths[i]);
    // Room for 100 units with the gaps: the won box does not fit, the plays box does, the next ones not
    // after it, and the last one again.
    page.searchText->setX(page.statsButton->x() + 6 - 100 - page.searchText->width());
    // The search box is hidden in this edition, but its right edge still marks where the totals
    // have to stop.
    menu->layoutStats();
    EXPECT_FALSE(page.wonStat->isVisible());
    EXPECT_TRUE(page.playsStat->isVisible());
    EXPECT_FALSE(page.allWonStat->isVisible());
    EXPECT_TRUE(page.allPlaysStat->isVisible());
    // A box that does not fit leaves no hole: the plays box takes the place beside the statistics
    // button that the won box would have had.
    EXPECT_EQ(page.playsStat->x(), page.statsButton->x() - 6 - 50) << "the second box at the right end";
    EXPECT_EQ(page.allPlaysStat->x(), page.playsStat->x() - 6 - 30);
}

TEST_F(MainMenuTest, WithoutACurrentPlayerTheTotalsAreEmpty)
{
    fixture.writeStore(annStore());
    MainMenuProbe *menu = fixture.start();
    // The store can be without a current player even though Ann is still among its players; the
    // refresh has to cope with that and must not keep her figures.
    menu->m_store->setCurrentPlayer(nullptr);
    menu->updateStatsAndOptions();
    MainMenuBackgroundDisplay &page = *menu->mainMenu;
    EXPECT_EQ(statText(page.playsStat), QStringLiteral("0"));
    EXPECT_EQ(statText(page.wonStat), QStringLiteral("-"));
    EXPECT_EQ(statText(page.allPlaysStat), QStringLiteral("0/158"));
    EXPECT_EQ(statText(page.allWonStat), QStringLiteral("0/158"));
    EXPECT_EQ(menu->playerNameText->text(), QString());
    EXPECT_FALSE(page.changePlayerButton->isVisible());
    EXPECT_EQ(menu->row(QStringLiteral("klondikeDeal1"))->winPercentageText->text(), QStringLiteral("-"));
    const TextField *text = MainMenuBackgroundDisplay::statText(page.allWonStat);
    // The box follows the text it holds: its width is the text's right edge plus 5, rounded to a
    // whole unit.
    EXPECT_EQ(MainMenuBackgroundDisplay::boxBackground(page.allWonStat)->width(),
              std::round(text->x() + text->width() + 5));
}

} // namespace
