/*
 * Runs the main menu against a fake web service, from the stored file through StatsManager to the
 * sync button. Each test sets the answers and writes the store before fixture.start(), because the
 * first request goes out at start-up. The network runs in real time and is waited for with QTest,
 * while the half hour between uploads passes by moving TimerService. Results are read from the
 * requests received, the play statuses and the button's frame.
 */
#include "StatsManager.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/DialogButton.h"
#include "library/utils/TimerService.h"
#include "panels/IconButton.h"
#include "panels/MainMenuBackgroundDisplay.h"
#include "panels/OkPopUpPanel.h"
#include "support/FakeWebService.h"
#include "support/MainMenuFixture.h"
#include "support/SceneInput.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ANSWER_TIMEOUT = 5000;

// A store whose current player is Ann, with sounds off, one win not yet sent and a game left in progress.
const QByteArray ANN_STORE = R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
    {"name":"Ann","password":"x","newPlayer":false,"options":{"playSounds":false,"selectedFilterMain":"ALL"},
     "gameData":{"klondikeDeal1":{"stats":{
        "winsData":[{"moves":90,"time":300,"score":52,"status":"n"}],
        "lossesData":[{"moves":9,"time":30,"score":5,"status":"p"}]}}}}]})";

QStringList statuses(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << record->status;
    return list;
}

class MainMenuAccountsTest : public ::testing::Test
{
protected:
    bool waitForRequests(qsizetype count) { return service.waitForRequests(count, ANSWER_TIMEOUT); }
    // loadingStats() is also false before a synchronisation begins, so a test waits for a request
    // first and calls this afterwards.
    bool waitUntilSynced(MainMenuProbe *menu)
    {
        return QTest::qWaitFor([menu] { return !menu->statsManager->loadingStats(); }, ANSWER_TIMEOUT);
    }

    FakeWebService service;
    MainMenuFixture fixture;
};

TEST_F(MainMenuAccountsTest, AStoredPlayerIsSynchronisedAtStartUpWithTheSyncButtonBusyMeanwhile)
{
    // Keeps the upload unanswered so that the busy state can be seen: the button shows frame 3
    // until the release and frame 1 once all is done.
    service.hold(StatsManager::UPLOAD_SCRIPT);
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, "<p><background>walnut</background></p>");
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    ASSERT_TRUE(waitForRequests(1));
    // An entry is name, number of plays sent, wins, losses and favourite, joined by dashes. Here 2
    // is one win, 90,300,52, plus one loss, 9,30,5, and the final 0 means not a favourite.
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-2-90,300,52-9,30,5-0"))
        << "the game left in progress went as a loss";
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 3);

    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(QTest::qWaitFor([this] { return service.requests.size() >= 3; }, ANSWER_TIMEOUT));
    ASSERT_TRUE(waitUntilSynced(menu));
    // Gives a surplus request time to arrive; without it the exact list below could pass too
    // early.
    QTest::qWait(100);
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::UPLOAD_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                                              StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 1);
    const GameRecord &klondike = *menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"));
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"d"});
    EXPECT_EQ(menu->mainMenu->background->currentLabel(), QStringLiteral("felt"))
        << "a stored record logged into again keeps its own theme";
}

TEST_F(MainMenuAccountsTest, TheSyncButtonUploadsAtOnceAndAReturnFromAGameAfterHalfAnHour)
{
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
    service.answer(StatsManager::PREFERENCES_SCRIPT, "<p/>");
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    // The start-up makes three requests: upload, download and preferences. Its upload starts the
    // half hour that the rest of the test measures.
    ASSERT_TRUE(waitForRequests(3));
    ASSERT_TRUE(waitUntilSynced(menu));
    QTest::qWait(100);
    EXPECT_FALSE(menu->mainMenuErrorPopUp->isShowing());
    // Indexes into requests count from here on.
    service.requests.clear();

    emit menu->game->showMainMenu();
    TimerService::instance().advanceUntilIdle();
    QTest::qWait(100);
    EXPECT_TRUE(service.requests.isEmpty()) << "within half an hour of the start-up's upload";

    // One second past the interval, so the next return to the menu may upload. The win added below
    // is the only play not yet sent, hence a count of 1 and an empty list of losses.
    TimerService::instance().advance(StatsManager::UPLOAD_INTERVAL + 1000);
    menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"))->stats->winsData
        << std::make_shared<PlayRecord>(1, 2, 3, PlayRecord::STATUS_NOT_UPLOADED);
    emit menu->game->showMainMenu();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-1-1,2,3--0"));
    ASSERT_TRUE(waitUntilSynced(menu));
    TimerService::instance().advanceUntilIdle();

    // A changed favourite is enough to send an entry. With no plays left it reads 0, then two
    // empty lists, then the favourite flag: klondikeDeal1-0---0.
    menu->currentPlayer()->gameData.value(QStringLiteral("klondikeDeal1"))->isFavouriteChanged = true;
    SceneInput input(*fixture.stage.scene());
    const QPointF sync = menu->mainMenu->synchButton->mapToScene(menu->mainMenu->synchButton->boundingRect().center());
    input.tap(sync);
    ASSERT_TRUE(waitForRequests(2)) << "the sync button does not wait for half an hour";
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-0---0"));
}

TEST_F(MainMenuAccountsTest, AnUnreadableAnswerOfTheServiceIsSaidAndChangesNothing)
{
    // The elements are never closed, so the answer is not well-formed. The synchronisation ends
    // there: the button leaves its busy frame and the preferences are not asked for.
    service.answer(StatsManager::DOWNLOAD_SCRIPT, "<html><body>Down for maintenance");
    fixture.writeStore(ANN_STORE);
    MainMenuProbe *menu = fixture.start();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->mainMenuErrorPopUp->isShowing(); }, ANSWER_TIMEOUT));
    EXPECT_EQ(menu->mainMenu->synchButton->currentFrame(), 1);
    EXPECT_EQ(service.scripts().count(StatsManager::PREFERENCES_SCRIPT), 0);
}

} // namespace
