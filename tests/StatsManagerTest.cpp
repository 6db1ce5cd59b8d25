/*
 * Runs StatsManager against a fake web service and checks its signals, its requests and the
 * records it leaves. The fixture logs the signals by name in `events` and prepares good answers
 * for download and preferences, so a test replaces only what it is about. checkStatsStart() goes
 * through upload, download and preferences to updateStats, while uploadStats() does the first step
 * alone. A play is "n" before it is sent, "u" on its way, "d" once the service has it and "p"
 * while in progress. Holding a script freezes a step so that records can change in the middle of
 * it.
 */
#include "ServiceSettings.h"
#include "StatsManager.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/FakeWebService.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString KLONDIKE = QStringLiteral("klondikeDeal1");
const QString SPIDER = QStringLiteral("spider2Suits");
const QString ACES_UP = QStringLiteral("acesUp");
const QString NOT_IN_CATALOGUE = QStringLiteral("noSuchGame");
constexpr int ANSWER_TIMEOUT = 5000;

// The mail flags are written as t and f, the game settings as 0 and 1, and the reader has to know
// both. Speed 17 and theme ocean differ from the defaults 10 and felt, so it shows whether they
// were applied.
const QByteArray PREFERENCES = QByteArrayLiteral(
    "<preferences><receiveGameUpdates>f</receiveGameUpdates><receiveNewsletter>t</receiveNewsletter>"
    "<showAnimations>0</showAnimations><enableAutoComplete>0</enableAutoComplete><playSounds>1</playSounds>"
    "<showPlaceholderNumbers>0</showPlaceholderNumbers><cardMoveSpeed>17</cardMoveSpeed>"
    "<background>ocean</background></preferences>");

std::shared_ptr<PlayRecord> play(int moves, int time, int score, const QString &status)
{
    return std::make_shared<PlayRecord>(moves, time, score, status);
}

QStringList statuses(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << record->status;
    return list;
}

// Numbers and status in one string, such as "1,2,3 d", so that one comparison covers content,
// order and status.
QStringList plays(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << QStringLiteral("%1,%2,%3 %4").arg(record->moves).arg(record->time).arg(record->score).arg(record->status);
    return list;
}

class StatsManagerTest : public ::testing::Test
{
protected:
    StatsManagerTest()
    {
        // The player of sounds is shared by the whole test program; without this, syncSounds()
        // would count those of earlier tests.
        SoundPlayer::instance().clearPlayed();
        manager.currentPlayer = ann;
        // These three signals take no arguments and so fit one array. unreadableAnswer carries a
        // text and is connected by itself.
        for (auto [signal, name] : {std::pair(&StatsManager::showLoader, "showLoader"),
                                    std::pair(&StatsManager::hideLoader, "hideLoader"),
                                    std::pair(&StatsManager::updateStats, "updateStats")})
            QObject::connect(&manager, signal, [this, name] { events << QString::fromLatin1(name); });
        QObject::connect(&manager, &StatsManager::unreadableAnswer,
                         [this](const QString &) { events << QStringLiteral("unreadableAnswer"); });
        service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
        service.answer(StatsManager::PREFERENCES_SCRIPT, PREFERENCES);
    }

    std::shared_ptr<PlayerRecord> named(const QString &name)
    {
        // A new record counts as made at this login, which would let the service's game settings
        // replace its own. Tests that want that set newPlayer back to true.
        auto player = std::make_shared<PlayerRecord>(name);
        player->newPlayer = false;
        return player;
    }

    GameRecord &game(PlayerRecord &player, const QString &nameCode)
    {
        // operator[] puts a null pointer in for a missing game, so it is filled before anything
        // else can see it. The reference returned points to the record, not into the map, and
        // stays good when more games are added.
        std::shared_ptr<GameRecord> &record = player.gameData[nameCode];
        if (!record)
            record = std::make_shared<GameRecord>();
        return *record;
    }

    bool waitFor(const QString &event, int count = 1)
    {
        // Counts since `events` was last cleared. A test that waits for the same signal a second
        // time has to pass 2, or the wait ends at once.
        return QTest::qWaitFor([&] { return events.count(event) >= count; }, ANSWER_TIMEOUT);
    }
    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this] { return !manager.loadingStats(); }, ANSWER_TIMEOUT);
    }
    // Lets any answer still on its way arrive.
    static void settle() { QTest::qWait(100); }

    // Counts over the whole test; unlike `events` it is not reset in between.
    int syncSounds() const { return int(SoundPlayer::instance().played().count(StatsManager::STATS_UPDATED_SOUND)); }

    FakeWebService service;
    StatsManager manager;
    std::shared_ptr<PlayerRecord> ann = named(QStringLiteral("Ann"));
    QStringList events;
};

TEST_F(StatsManagerTest, AFullSyncUploadsThenDownloadsThenAppliesThePreferences)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.isFavourite = true;
    klondike.stats->winsData << play(120, 305, 52, "n") << play(98, 251, 52, "n") << play(80, 200, 52, "d");
    klondike.stats->lossesData << play(40, 63, 9, "p") << play(3, 10, 1, "p");
    GameRecord &acesUp = game(*ann, ACES_UP);
    acesUp.isFavouriteChanged = true;
    // A game outside the catalogue, with a play that would otherwise be due for sending.
    game(*ann, NOT_IN_CATALOGUE).stats->winsData << play(1, 1, 1, "n");

    // With the answer held back, the plays can be seen in their "u" state, between being sent and
    // being confirmed.
    service.hold(StatsManager::UPLOAD_SCRIPT);
    manager.checkStatsStart();
    ASSERT_TRUE(service.waitForRequests(1));
    EXPECT_TRUE(manager.loadingStats());
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"u", "u", "d"}));
    EXPECT_EQ(statuses(klondike.stats->lossesData), (QStringList{"u", "p"}))
        << "only the first left-over play in progress became a loss, and was sent";
    const FakeWebService::Request upload = service.requests[0];
    EXPECT_EQ(upload.script, StatsManager::UPLOAD_SCRIPT);
    EXPECT_EQ(upload.names(), (QStringList{"username", "games"}));
    EXPECT_EQ(upload.value("username"), QStringLiteral("Ann"));
    // Each entry is name, number of plays, wins, losses and favourite. Klondike's 3 is its two "n"
    // wins and the one play turned into a loss; the "d" win is not sent again. Aces Up has no
    // plays, but its changed favourite earns it the entry 0 with two empty lists.
    EXPECT_EQ(upload.value("games"), QStringLiteral("acesUp-0---0_klondikeDeal1-3-120,305,52|98,251,52-40,63,9-1"))
        << "catalogue order; no entry for a game outside the catalogue";
    EXPECT_EQ(game(*ann, NOT_IN_CATALOGUE).stats->winsData[0]->status, QStringLiteral("n"));

    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));
    // The first pair of loader events belongs to the upload, the second to the download and the
    // preferences together. updateStats comes after the loader is hidden.
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader", "showLoader", "hideLoader", "updateStats"}));
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::UPLOAD_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                                              StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"d", "d", "d"}));
    // The answer confirms only what was sent: the second play in progress is still "p".
    EXPECT_EQ(statuses(klondike.stats->lossesData), (QStringList{"d", "p"}));
    EXPECT_FALSE(acesUp.isFavouriteChanged);
    // Three wins and two losses make 5. Aces Up has no plays and so no entry here, although it had
    // one in the upload.
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-5"))
        << "every play on the device counts, whatever its status";
    EXPECT_EQ(service.requests[2].names(), QStringList{"username"});
    EXPECT_EQ(syncSounds(), 1) << "at the end of the upload";
    EXPECT_FALSE(manager.loadingStats());
    EXPECT_FALSE(manager.tryToDownloadStats());
}

TEST_F(StatsManagerTest, WithNothingToSendTheDownloadAsksWithAnEmptyList)
{
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats"));
    // The upload step shows the loader, finds nothing to send and goes straight on to the
    // download, which shows it again. Hence two shows and one hide, and a listener must not count
    // them as pairs.
    EXPECT_EQ(events, (QStringList{"showLoader", "showLoader", "hideLoader", "updateStats"}));
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::DOWNLOAD_SCRIPT, StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(service.requests[0].rawQuery, "username=Ann&games=");
    // The sound belongs to the end of an upload, and none took place.
    EXPECT_EQ(syncSounds(), 0);
}

TEST_F(StatsManagerTest, AFailedUploadKeepsEverythingToSendAgainAndSkipsTheDownload)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(120, 305, 52, "n");
    klondike.stats->lossesData << play(40, 63, 9, "d");
    game(*ann, ACES_UP).isFavouriteChanged = true;
    service.fail(StatsManager::UPLOAD_SCRIPT);

    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("hideLoader"));
    settle();
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"}));
    EXPECT_EQ(service.scripts(), QStringList{StatsManager::UPLOAD_SCRIPT}) << "no download, no preferences";
    // The win had become "u" for the upload and has to go back to "n", or it would never be picked
    // up again. The loss the service already had keeps its "d".
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"n"});
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"d"});
    EXPECT_TRUE(game(*ann, ACES_UP).isFavouriteChanged);
    EXPECT_EQ(syncSounds(), 1) << "a failed upload ends with the sound too";
    EXPECT_FALSE(manager.loadingStats());
    EXPECT_FALSE(manager.tryToDownloadStats());

    const QString firstText = service.requests[0].value("games");
    // Switches the failure off. The second upload has to send the very same text, which shows that
    // the failed one lost neither the play nor the changed favourite.
    service.fail(StatsManager::UPLOAD_SCRIPT, false);
    manager.uploadStats();
    ASSERT_TRUE(waitFor("hideLoader", 2));
    EXPECT_EQ(service.requests.last().value("games"), firstText) << "the same plays and favourites again";
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
    EXPECT_FALSE(game(*ann, ACES_UP).isFavouriteChanged);
    settle();
    EXPECT_EQ(service.scripts().count(StatsManager::DOWNLOAD_SCRIPT), 0) << "a plain upload downloads nothing";
}

TEST_F(StatsManagerTest, WithoutABaseAddressTheSyncFailsAtOnceAndLosesNothing)
{
    // Leaves no address to send to. The failure comes within the call itself, so the events are
    // compared without waiting.
    ServiceSettings::restoreDefaults();
    game(*ann, KLONDIKE).stats->lossesData << play(40, 63, 9, "p");
    manager.checkStatsStart();
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"}));
    // The play in progress had already been turned into a loss before the upload failed. It stays
    // a loss that is still to be sent.
    EXPECT_EQ(statuses(game(*ann, KLONDIKE).stats->lossesData), QStringList{"n"});
    EXPECT_FALSE(manager.loadingStats());
}

TEST_F(StatsManagerTest, PlaysAndFavouritesChangedDuringAnUploadGoWithTheNext)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(120, 305, 52, "n");
    klondike.isFavouriteChanged = true;
    service.hold(StatsManager::UPLOAD_SCRIPT);
    manager.uploadStats();
    ASSERT_TRUE(service.waitForRequests(1));

    // These changes come after the request was put together, so the answer must not mark them as
    // sent. The favourite went out as 0 and is now 1.
    klondike.stats->lossesData << play(5, 20, 1, "p");
    klondike.stats->winsData << play(70, 100, 52, "n");
    klondike.isFavourite = true;
    manager.uploadStats();
    EXPECT_EQ(events, QStringList{"showLoader"}) << "dropped without an event while the upload runs";

    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"d", "n"}));
    // A plain upload leaves a play in progress alone, since the game may still be running; the
    // set-up is what turns it into a loss.
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"p"});
    EXPECT_TRUE(klondike.isFavouriteChanged) << "the favourite sent was not the one the player has now";

    manager.uploadStats();
    ASSERT_TRUE(service.waitForRequests(2));
    // Only the win made meanwhile and the new favourite value are left to send. The play in
    // progress is neither counted nor listed.
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-1-70,100,52--1"));
}

TEST_F(StatsManagerTest, PlaysLeftBeingSentByAnEarlierRunAreSentAgainAtTheSetUp)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    // A "u" at the set-up cannot belong to an upload of this run, so it is treated like "n" and
    // goes out again.
    klondike.stats->winsData << play(120, 305, 52, "u");
    manager.checkStatsStart();
    ASSERT_TRUE(service.waitForRequests(1));
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-1-120,305,52--0"));
    ASSERT_TRUE(waitFor("updateStats"));
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
}

TEST_F(StatsManagerTest, AnAnswerAfterAChangeOfPlayerGoesToThePlayerItWasSentFor)
{
    game(*ann, KLONDIKE).stats->winsData << play(120, 305, 52, "n");
    std::shared_ptr<PlayerRecord> bob = named(QStringLiteral("Bob"));
    game(*bob, KLONDIKE).stats->winsData << play(9, 9, 9, "n");
    service.hold(StatsManager::DOWNLOAD_SCRIPT);
    service.answer(StatsManager::DOWNLOAD_SCRIPT,
                   R"(<games><game name="klondikeDeal1" wins="1,2,3" losses="" isFavourite="1"/></games>)");
    manager.checkStatsStart();
    // The upload was the first request and the held download is the second. The player changes
    // while that answer is pending.
    ASSERT_TRUE(service.waitForRequests(2));
    manager.currentPlayer = bob;
    service.release(StatsManager::DOWNLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));

    EXPECT_EQ(plays(game(*ann, KLONDIKE).stats->winsData), QStringList{"1,2,3 d"});
    EXPECT_TRUE(game(*ann, KLONDIKE).isFavourite);
    // The preferences are asked for after the change of player and still go to Ann, so the whole
    // chain stays with the player it began with.
    EXPECT_EQ(ann->options->receiveGameUpdates, false) << "Ann's preferences";
    EXPECT_EQ(plays(game(*bob, KLONDIKE).stats->winsData), QStringList{"9,9,9 n"}) << "nothing of Ann's reached Bob";
    EXPECT_FALSE(game(*bob, KLONDIKE).isFavourite);
    EXPECT_TRUE(bob->options->receiveGameUpdates);
}

TEST_F(StatsManagerTest, ADownloadReplacesTheServersPlaysAndSetsEveryFavourite)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(1, 1, 1, "d") << play(3, 3, 3, "d");
    klondike.stats->lossesData << play(4, 4, 4, "d");
    GameRecord &spider = game(*ann, SPIDER);
    spider.stats->winsData << play(6, 6, 6, "d");
    spider.stats->lossesData << play(7, 7, 7, "d");
    spider.isFavourite = true;
    GameRecord &acesUp = game(*ann, ACES_UP);
    acesUp.stats->winsData << play(8, 8, 8, "d");
    acesUp.isFavourite = true;
    // The name of the root element does not matter, and elements other than game are passed over.
    // The games cover a filled and an empty list on either side, a favourite value other than 1,
    // absent attributes and a name outside the catalogue.
    service.answer(StatsManager::DOWNLOAD_SCRIPT, R"(<?xml version="1.0"?>
        <answer>
          <game name="klondikeDeal1" wins="120,305,52|98,251,52" losses="" isFavourite="1"/>
          <game name="spider2Suits" wins="" losses="40,63,9" isFavourite="yes"/>
          <game name="acesUp"/>
          <game name="noSuchGame" wins="1,1,1" losses="" isFavourite="1"/>
          <other name="klondikeDeal1" wins="0,0,0" losses="0,0,0"/>
        </answer>)");
    service.hold(StatsManager::DOWNLOAD_SCRIPT);

    manager.checkStatsStart();
    ASSERT_TRUE(service.waitForRequests(1));
    // Counts at the time of the request: Klondike has two wins and one loss, so 3. The plays added
    // below are not in it.
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("acesUp-1_klondikeDeal1-3_spider2Suits-2"));
    // Played meanwhile: a win not yet sent and a game in progress.
    klondike.stats->winsData.insert(1, play(2, 2, 2, "n"));
    klondike.stats->lossesData << play(5, 5, 5, "p");
    service.release(StatsManager::DOWNLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));

    EXPECT_EQ(plays(klondike.stats->winsData), (QStringList{"2,2,2 n", "120,305,52 d", "98,251,52 d"}))
        << "the device's own plays kept, in their order, before the service's";
    EXPECT_EQ(plays(klondike.stats->lossesData), (QStringList{"4,4,4 d", "5,5,5 p"})) << "an empty list replaces nothing";
    EXPECT_TRUE(klondike.isFavourite);
    EXPECT_EQ(plays(spider.stats->winsData), QStringList{"6,6,6 d"});
    EXPECT_EQ(plays(spider.stats->lossesData), QStringList{"40,63,9 d"});
    EXPECT_FALSE(spider.isFavourite) << "only \"1\" is a favourite";
    EXPECT_EQ(plays(acesUp.stats->winsData), QStringList{"8,8,8 d"}) << "no lists: the plays stay";
    EXPECT_FALSE(acesUp.isFavourite) << "no attribute: not a favourite";
    ASSERT_TRUE(ann->gameData.contains(NOT_IN_CATALOGUE));
    EXPECT_EQ(plays(ann->gameData[NOT_IN_CATALOGUE]->stats->winsData), QStringList{"1,1,1 d"});

    manager.uploadStats();
    // The first hideLoader came from the download; the start had nothing to upload, so this is
    // also the first upload request.
    ASSERT_TRUE(waitFor("hideLoader", 2));
    EXPECT_EQ(service.requestsTo(StatsManager::UPLOAD_SCRIPT).size(), 1);
    EXPECT_EQ(service.requestsTo(StatsManager::UPLOAD_SCRIPT)[0].value("games"),
              QStringLiteral("klondikeDeal1-1-2,2,2--1"))
        << "the device's own play goes; a game outside the catalogue is never sent";
}

TEST_F(StatsManagerTest, AnUnreadableStatisticsAnswerAppliesNothing)
{
    // Cut off in the middle of a tag, no markup at all, a play with two numbers instead of three,
    // and a play without numbers. In the third answer Aces Up comes first and is well formed, and
    // it must still not be applied: the whole answer has to be read before a record is touched.
    const QByteArray answers[] = {
        "<games><game name=\"klondikeDeal1\" wins=\"1,2,3\"",
        "Internal error",
        "<games><game name=\"acesUp\" isFavourite=\"1\"/><game name=\"klondikeDeal1\" wins=\"1,2\" losses=\"\"/></games>",
        "<games><game name=\"klondikeDeal1\" wins=\"a,b,c\" losses=\"\"/></games>",
    };
    for (const QByteArray &answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        events.clear();
        service.requests.clear();
        // A new record each round, since the manager is the same throughout and an earlier round
        // must not affect the next.
        auto player = named(QStringLiteral("Ann"));
        game(*player, KLONDIKE).stats->winsData << play(1, 1, 1, "d");
        manager.currentPlayer = player;
        service.answer(StatsManager::DOWNLOAD_SCRIPT, answer);
        manager.checkStatsStart();
        ASSERT_TRUE(waitFor("unreadableAnswer"));
        settle();
        // The loader is hidden before the error is told, so a message does not appear under it.
        EXPECT_EQ(events, (QStringList{"showLoader", "showLoader", "hideLoader", "unreadableAnswer"}));
        EXPECT_EQ(service.scripts(), QStringList{StatsManager::DOWNLOAD_SCRIPT}) << "no preferences";
        EXPECT_EQ(plays(game(*player, KLONDIKE).stats->winsData), QStringList{"1,1,1 d"});
        EXPECT_FALSE(player->gameData.contains(ACES_UP));
        EXPECT_FALSE(manager.loadingStats());
    }
}

TEST_F(StatsManagerTest, TheServicesGameSettingsReplaceTheDevicesOnlyForARecordMadeAtThisLogin)
{
    // Lets all settings of the answer replace the device's own. Once they are applied the flag is
    // cleared, so later synchronisations leave the game settings alone.
    ann->newPlayer = true;
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats"));
    const PlayerOptions &options = *ann->options;
    EXPECT_FALSE(options.receiveGameUpdates);
    EXPECT_TRUE(options.receiveNewsletter);
    EXPECT_FALSE(options.showAnimations);
    EXPECT_FALSE(options.autoComplete);
    EXPECT_TRUE(options.playSounds);
    EXPECT_FALSE(options.showPlaceholderNumbers);
    EXPECT_EQ(options.cardMoveSpeed, 17);
    EXPECT_EQ(options.background, QStringLiteral("ocean"));
    EXPECT_FALSE(ann->newPlayer);

    // Logged into again: only the mail flags come from the service.
    auto again = named(QStringLiteral("Cy"));
    manager.currentPlayer = again;
    // The answer offers no animations and speed 4. The record is not new, so animations stay on
    // and the speed stays 10.
    service.answer(StatsManager::PREFERENCES_SCRIPT,
                   "<p><receiveGameUpdates>t</receiveGameUpdates><receiveNewsletter>f</receiveNewsletter>"
                   "<showAnimations>0</showAnimations><cardMoveSpeed>4</cardMoveSpeed></p>");
    manager.checkStatsStart();
    // `events` still holds the updateStats of the first player, so the second is waited for by
    // count.
    ASSERT_TRUE(waitFor("updateStats", 2));
    EXPECT_TRUE(again->options->receiveGameUpdates);
    EXPECT_FALSE(again->options->receiveNewsletter);
    EXPECT_TRUE(again->options->showAnimations);
    EXPECT_EQ(again->options->cardMoveSpeed, 10);
}

TEST_F(StatsManagerTest, AnUnknownSpeedOrThemeKeepsTheDevicesAndAnUnreadableAnswerNothing)
{
    ann->newPlayer = true;
    // Speed 25 and theme moon are not accepted, and each leaves its own setting at the default
    // without making the answer unreadable.
    service.answer(StatsManager::PREFERENCES_SCRIPT,
                   "<p><playSounds>1</playSounds><cardMoveSpeed>25</cardMoveSpeed><background>moon</background></p>");
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats"));
    EXPECT_EQ(ann->options->cardMoveSpeed, 10);
    EXPECT_EQ(ann->options->background, QStringLiteral("felt"));

    auto cy = named(QStringLiteral("Cy"));
    cy->newPlayer = true;
    manager.currentPlayer = cy;
    // The root element is not closed. The value before the break could be read, but sounds stay
    // on, and newPlayer stays true so that a later login can still take the settings over.
    service.answer(StatsManager::PREFERENCES_SCRIPT, "<p><playSounds>0</playSounds>");
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("unreadableAnswer"));
    settle();
    EXPECT_EQ(events.count("updateStats"), 1);
    EXPECT_TRUE(cy->newPlayer);
    EXPECT_TRUE(cy->options->playSounds);
}

TEST_F(StatsManagerTest, TheUploadOnReturnWaitsThirtyMinutesAfterTheLastAttempt)
{
    manager.shouldStatsBeUploaded();
    // Ann has no plays, so the attempt ends at once without a request. It still counts as an
    // attempt and starts the half hour.
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"})) << "never attempted: an attempt now";
    const qint64 started = *manager.lastSyncTime();

    TimerService::instance().advance(29 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    EXPECT_EQ(events.size(), 2);
    // 29 and 2 minutes make 31, just past the limit, so one more pair of loader events follows.
    TimerService::instance().advance(2 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    EXPECT_EQ(events.size(), 4);
    EXPECT_GT(*manager.lastSyncTime(), started);

    // A record without a name is the guest. The clock moves another 31 minutes so that the
    // interval cannot be what stops the upload.
    manager.currentPlayer = std::make_shared<PlayerRecord>();
    TimerService::instance().advance(31 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    manager.uploadStats();
    manager.checkStatsStart();
    EXPECT_EQ(events.size(), 4) << "the guest is never synchronised";
    settle();
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(StatsManagerTest, TheSyncSoundFollowsThePlayersSoundOption)
{
    ann->options->playSounds = false;
    game(*ann, KLONDIKE).stats->winsData << play(1, 1, 1, "n");
    manager.uploadStats();
    // The loader is hidden, so the upload has ended, and that is when the sound would have been
    // played.
    ASSERT_TRUE(waitFor("hideLoader"));
    EXPECT_EQ(syncSounds(), 0);
}

} // namespace
