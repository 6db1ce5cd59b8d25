/*
 * Drives StatsManager against a fake web service and checks what is sent, what reaches the
 * player's record and which signals come out. A full sync has three steps, each starting after the
 * one before: upload of unsent plays and changed favourites, download of the service's plays and
 * favourites, then preferences. The fixture logs signals while FakeWebService logs requests, and
 * tests compare both logs with the play statuses. Network answers arrive through the Qt event
 * loop, so a test must wait for a signal or request before reading results, while time limits run
 * on TimerService, which tests advance by hand.
 */
#include "accounts/ServiceSettings.h"
#include "accounts/StatsManager.h"
#include "accounts/WebService.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/FakeWebService.h"
#include "support/PreferencesDocument.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The first three names are in the game catalogue, whose order (acesUp, klondikeDeal1,
// spider2Suits) is the order of entries in the texts sent. The expected strings below depend on
// that order, not on the order in which a test creates its games.
const QString KLONDIKE = QStringLiteral("klondikeDeal1");
const QString SPIDER = QStringLiteral("spider2Suits");
const QString ACES_UP = QStringLiteral("acesUp");
const QString NOT_IN_CATALOGUE = QStringLiteral("noSuchGame");
// Milliseconds. A wait returns as soon as its condition holds, so only a wait that fails takes
// this long.
constexpr int ANSWER_TIMEOUT = 5000;

QByteArray preferences(const QList<std::pair<const char *, const char *>> &changes = {})
{
    return preferencesDocument(changes);
}
// Its values differ from those of a fresh PlayerOptions, for example a card speed of 17 against 10
// and receiveGameUpdates off against on. That difference is how a test tells applied preferences
// from untouched ones.
const QByteArray PREFERENCES = preferences();

// The status is the play's place in the sync: "p" is still in progress, "n" is finished but not
// sent, "u" is in an upload now running, and "d" is held by the service. A successful upload turns
// "u" into "d", a failed one turns it back into "n".
std::shared_ptr<PlayRecord> play(int moves, int time, int score, const QString &status)
{
    return std::make_shared<PlayRecord>(moves, time, score, status);
}

// Keeps the order of the records, so a comparison also checks that a sync did not reorder the
// plays.
QStringList statuses(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << record->status;
    return list;
}

// Writes the numbers in the order the service uses, moves,time,score, followed by the status:
// play(120, 305, 52, "n") gives "120,305,52 n". Used where a test must know which plays are in the
// list, not only how far they got.
QStringList plays(const PlayRecords &records)
{
    QStringList list;
    for (const auto &record : records)
        list << QStringLiteral("%1,%2,%3 %4").arg(record->moves).arg(record->time).arg(record->score).arg(record->status);
    return list;
}

// Gives each test a logged-in player, a service that answers the download with no games and the
// preferences with PREFERENCES, and a log of the manager's signals. Upload answers are not set
// here; a test that needs a special one sets it itself.
class StatsManagerTest : public ::testing::Test
{
protected:
    StatsManagerTest()
    {
        // The sound player is one instance for the whole process, so sounds from an earlier test
        // would otherwise be counted by syncSounds().
        SoundPlayer::instance().clearPlayed();
        manager.currentPlayer = ann;
        // std::pair turns each literal into a const char *, which gives the three pairs one type
        // and lets them share an initializer list. The names logged here are the strings the tests
        // pass to waitFor(), so the two must stay the same.
        for (auto [signal, name] : {std::pair(&StatsManager::showLoader, "showLoader"),
                                    std::pair(&StatsManager::hideLoader, "hideLoader"),
                                    std::pair(&StatsManager::updateStats, "updateStats")})
            QObject::connect(&manager, signal, [this, name] { events << QString::fromLatin1(name); });
        service.answer(StatsManager::DOWNLOAD_SCRIPT, "<games/>");
        service.answer(StatsManager::PREFERENCES_SCRIPT, PREFERENCES);
    }

    std::shared_ptr<PlayerRecord> named(const QString &name)
    {
        // With newPlayer off, a sync takes only the two mail flags from the preferences. Tests
        // that want all settings applied turn it on again.
        auto player = std::make_shared<PlayerRecord>(name);
        player->newPlayer = false;
        return player;
    }

    // Creates the record on first use, since operator[] leaves a null pointer for a new key.
    // Because a mere call adds the game, tests that check for a missing game ask
    // gameData.contains() instead. The reference stays usable through a sync, which changes the
    // record in place.
    GameRecord &game(PlayerRecord &player, const QString &nameCode)
    {
        std::shared_ptr<GameRecord> &record = player.gameData[nameCode];
        if (!record)
            record = std::make_shared<GameRecord>();
        return *record;
    }

    // Counts from the start of the log, not from the call: after one upload has ended, the end of
    // the next is waitFor("hideLoader", 2). A test that clears events starts again from 1. It
    // returns false on a timeout, hence the ASSERT_TRUE around the calls.
    bool waitFor(const QString &event, int count = 1)
    {
        return QTest::qWaitFor([&] { return events.count(event) >= count; }, ANSWER_TIMEOUT);
    }
    // Watches the statistics part only. The preferences request may still be running when this
    // returns, which is why waitUntilDone() exists.
    bool waitUntilIdle()
    {
        return QTest::qWaitFor([this] { return !manager.loadingStats(); }, ANSWER_TIMEOUT);
    }
    // Until every request of the sync, the preferences too, has ended.
    bool waitUntilDone()
    {
        return QTest::qWaitFor([this] { return !manager.requestRunning(); }, ANSWER_TIMEOUT);
    }
    // Lets any answer still on its way arrive.
    static void settle() { QTest::qWait(100); }

    // Counts since the fixture was built. The sound belongs to the end of an upload that sent
    // something, whether it succeeded or failed.
    int syncSounds() const { return int(SoundPlayer::instance().played().count(StatsManager::STATS_UPDATED_SOUND)); }

    // Declared before the manager, so it is built first and still exists while the manager is
    // destroyed.
    FakeWebService service;
    StatsManager manager;
    std::shared_ptr<PlayerRecord> ann = named(QStringLiteral("Ann"));
    // Signal names in the order they were emitted; the tests compare the whole list, so an extra
    // or missing signal fails them too.
    QStringList events;
};

// Follows one sync from start to end with plays in each status, a game whose favourite alone
// changed and a game outside the catalogue. The upload is held so that the state in the middle of
// the request can be examined.
TEST_F(StatsManagerTest, AFullSyncUploadsThenDownloadsThenAppliesThePreferences)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.isFavourite = true;
    klondike.stats->winsData << play(120, 305, 52, "n") << play(98, 251, 52, "n") << play(80, 200, 52, "d");
    klondike.stats->lossesData << play(40, 63, 9, "p") << play(3, 10, 1, "p") << play(5, 11, 2, "p");
    GameRecord &acesUp = game(*ann, ACES_UP);
    acesUp.isFavouriteChanged = true;
    game(*ann, NOT_IN_CATALOGUE).stats->winsData << play(1, 1, 1, "n");

    // Without the hold the answer could arrive before the checks below, and the "u" statuses would
    // already be "d".
    service.hold(StatsManager::UPLOAD_SCRIPT);
    manager.checkStatsStart();
    ASSERT_TRUE(service.waitForRequests(1));
    EXPECT_TRUE(manager.loadingStats());
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"u", "u", "d"}));
    EXPECT_EQ(statuses(klondike.stats->lossesData), (QStringList{"u", "u", "u"}))
        << "every play left in progress became a loss, and was sent";
    const FakeWebService::Request upload = service.requests[0];
    EXPECT_EQ(upload.script, StatsManager::UPLOAD_SCRIPT);
    EXPECT_EQ(upload.names(), (QStringList{"username", "games"}));
    EXPECT_EQ(upload.value("username"), QStringLiteral("Ann"));
    // An entry is name-count-wins-losses-favourite, with "_" between entries and "|" between
    // plays. For klondikeDeal1 the count is 5, two "n" wins plus three former "p" losses; the "d"
    // win is left out, and the final 1 is its favourite flag. acesUp has no plays, so its entry is
    // a count of 0 and two empty lists, sent only because its favourite changed.
    EXPECT_EQ(upload.value("games"),
              QStringLiteral("acesUp-0---0_klondikeDeal1-5-120,305,52|98,251,52-40,63,9|3,10,1|5,11,2-1"))
        << "catalogue order; no entry for a game outside the catalogue";
    EXPECT_EQ(game(*ann, NOT_IN_CATALOGUE).stats->winsData[0]->status, QStringLiteral("n"));

    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));
    // The first pair of loader signals belongs to the upload and the second to the download.
    // updateStats comes last, once the preferences have been applied.
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader", "showLoader", "hideLoader", "updateStats"}));
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::UPLOAD_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                                              StatsManager::PREFERENCES_SCRIPT}));
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"d", "d", "d"}));
    EXPECT_EQ(statuses(klondike.stats->lossesData), (QStringList{"d", "d", "d"}));
    EXPECT_FALSE(acesUp.isFavouriteChanged);
    // The download request sends name-count for each game that has plays: three wins and three
    // losses make 6. acesUp has none and is missing from the list.
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-6"))
        << "every play on the device counts, whatever its status";
    EXPECT_EQ(service.requests[2].names(), QStringList{"username"});
    EXPECT_EQ(syncSounds(), 1) << "at the end of the upload";
    EXPECT_FALSE(manager.loadingStats());
    EXPECT_FALSE(manager.tryToDownloadStats());
}

// A sync with nothing to upload moves straight to the download. The first showLoader then has no
// hideLoader of its own, and no upload sound is played.
TEST_F(StatsManagerTest, WithNothingToSendTheDownloadAsksWithAnEmptyList)
{
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats"));
    EXPECT_EQ(events, (QStringList{"showLoader", "showLoader", "hideLoader", "updateStats"}));
    EXPECT_EQ(service.scripts(), (QStringList{StatsManager::DOWNLOAD_SCRIPT, StatsManager::PREFERENCES_SCRIPT}));
    // Compares the raw text because the games field must be present even when it is empty.
    EXPECT_EQ(service.requests[0].rawQuery, "username=Ann&games=");
    EXPECT_EQ(syncSounds(), 0);
}

// Checks the way back from a failed upload: "u" returns to "n", the favourite stays marked as
// changed and the later steps do not start. A second upload then has to send exactly the same
// text.
TEST_F(StatsManagerTest, AFailedUploadKeepsEverythingToSendAgainAndSkipsTheDownload)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(120, 305, 52, "n");
    klondike.stats->lossesData << play(40, 63, 9, "d");
    game(*ann, ACES_UP).isFavouriteChanged = true;
    service.fail(StatsManager::UPLOAD_SCRIPT);

    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("hideLoader"));
    // waitFor() returns at the first hideLoader, so a download wrongly started afterwards would be
    // missed without this pause.
    settle();
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"}));
    EXPECT_EQ(service.scripts(), QStringList{StatsManager::UPLOAD_SCRIPT}) << "no download, no preferences";
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"n"});
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"d"});
    EXPECT_TRUE(game(*ann, ACES_UP).isFavouriteChanged);
    EXPECT_EQ(syncSounds(), 1) << "a failed upload ends with the sound too";
    EXPECT_FALSE(manager.loadingStats());
    EXPECT_FALSE(manager.tryToDownloadStats());

    const QString firstText = service.requests[0].value("games");
    // Passing false lifts the fault set above, so the same script answers again.
    service.fail(StatsManager::UPLOAD_SCRIPT, false);
    manager.uploadStats();
    // The count is 2 because the failed upload already logged one hideLoader.
    ASSERT_TRUE(waitFor("hideLoader", 2));
    EXPECT_EQ(service.requests.last().value("games"), firstText) << "the same plays and favourites again";
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
    EXPECT_FALSE(game(*ann, ACES_UP).isFavouriteChanged);
    settle();
    EXPECT_EQ(service.scripts().count(StatsManager::DOWNLOAD_SCRIPT), 0) << "a plain upload downloads nothing";
}

TEST_F(StatsManagerTest, WithoutABaseAddressTheSyncFailsAtOnceAndLosesNothing)
{
    ServiceSettings::restoreDefaults();
    game(*ann, KLONDIKE).stats->lossesData << play(40, 63, 9, "p");
    manager.checkStatsStart();
    // Read without any wait: the failure has to be reported before checkStatsStart() returns.
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"}));
    // The play does not go back to "p". checkStatsStart() had already turned the abandoned game
    // into a loss, and the failed upload leaves that loss to be sent later.
    EXPECT_EQ(statuses(game(*ann, KLONDIKE).stats->lossesData), QStringList{"n"});
    EXPECT_FALSE(manager.loadingStats());
}

// Only what was in the request may be marked as sent when its answer arrives. Plays added during
// the upload keep their status, and the favourite counts as sent only if it still has the value
// that went out.
TEST_F(StatsManagerTest, PlaysAndFavouritesChangedDuringAnUploadGoWithTheNext)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(120, 305, 52, "n");
    klondike.isFavouriteChanged = true;
    service.hold(StatsManager::UPLOAD_SCRIPT);
    manager.uploadStats();
    ASSERT_TRUE(service.waitForRequests(1));

    // Added while the first request is held, so none of these changes are in its text. The first
    // request carried favourite 0, and the player now has 1.
    klondike.stats->lossesData << play(5, 20, 1, "p");
    klondike.stats->winsData << play(70, 100, 52, "n");
    klondike.isFavourite = true;
    manager.uploadStats();
    EXPECT_EQ(events, QStringList{"showLoader"}) << "dropped without an event while the upload runs";

    service.release(StatsManager::UPLOAD_SCRIPT);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"d", "n"}));
    // A plain upload leaves a game in progress alone; it is checkStatsStart() that turns "p" into
    // a loss.
    EXPECT_EQ(statuses(klondike.stats->lossesData), QStringList{"p"});
    EXPECT_TRUE(klondike.isFavouriteChanged) << "the favourite sent was not the one the player has now";

    manager.uploadStats();
    ASSERT_TRUE(service.waitForRequests(2));
    // One play, the win 70,100,52; the losses are empty because the only one is still "p", and the
    // favourite is now 1. The win sent first is "d" and does not appear again.
    EXPECT_EQ(service.requests[1].value("games"), QStringLiteral("klondikeDeal1-1-70,100,52--1"));
}

// A "u" found at the start of a sync has no request behind it any more, so it is treated like "n".
// Otherwise a play caught by the end of the program during an upload would never be sent.
TEST_F(StatsManagerTest, PlaysLeftBeingSentByAnEarlierRunAreSentAgainAtTheSetUp)
{
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(120, 305, 52, "u");
    manager.checkStatsStart();
    ASSERT_TRUE(service.waitForRequests(1));
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-1-120,305,52--0"));
    ASSERT_TRUE(waitFor("updateStats"));
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"d"});
}

// The player is changed while Ann's download is held. The statistics, and the preferences
// requested after them, must still go to the record the sync began with, not to whoever is current
// when the answer arrives.
TEST_F(StatsManagerTest, AnAnswerAfterAChangeOfPlayerGoesToThePlayerItWasSentFor)
{
    game(*ann, KLONDIKE).stats->winsData << play(120, 305, 52, "n");
    std::shared_ptr<PlayerRecord> bob = named(QStringLiteral("Bob"));
    game(*bob, KLONDIKE).stats->winsData << play(9, 9, 9, "n");
    service.hold(StatsManager::DOWNLOAD_SCRIPT);
    service.answer(StatsManager::DOWNLOAD_SCRIPT,
                   R"(<games><game name="klondikeDeal1" wins="1,2,3" losses="" isFavourite="1"/></games>)");
    manager.checkStatsStart();
    // Two requests, because Ann's unsent win makes the upload come first. By then the download has
    // been asked for and its answer is held.
    ASSERT_TRUE(service.waitForRequests(2));
    manager.currentPlayer = bob;
    service.release(StatsManager::DOWNLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));

    // Ann's own win became "d" with the upload, so the service's list replaces it.
    EXPECT_EQ(plays(game(*ann, KLONDIKE).stats->winsData), QStringList{"1,2,3 d"});
    EXPECT_TRUE(game(*ann, KLONDIKE).isFavourite);
    EXPECT_EQ(ann->options->receiveGameUpdates, false) << "Ann's preferences";
    EXPECT_EQ(plays(game(*bob, KLONDIKE).stats->winsData), QStringList{"9,9,9 n"}) << "nothing of Ann's reached Bob";
    EXPECT_FALSE(game(*bob, KLONDIKE).isFavourite);
    // Bob still has the default, while the applied document turned this flag off for Ann.
    EXPECT_TRUE(bob->options->receiveGameUpdates);
}

// A non-empty list from the service replaces the "d" plays of that list and keeps those with
// another status. An empty or missing list leaves the plays as they are, whereas the favourite is
// set for each game named, and a missing attribute means false.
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
    // The root element's name does not matter and elements other than game are skipped. A game
    // outside the catalogue is still stored, although uploads and the counts in the download
    // request leave it out.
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
    // Counts before the answer: one win for acesUp, two wins and a loss for klondikeDeal1, a win
    // and a loss for spider2Suits.
    EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("acesUp-1_klondikeDeal1-3_spider2Suits-2"));
    // Played meanwhile: a win not yet sent and a game in progress.
    klondike.stats->winsData.insert(1, play(2, 2, 2, "n"));
    klondike.stats->lossesData << play(5, 5, 5, "p");
    service.release(StatsManager::DOWNLOAD_SCRIPT);
    ASSERT_TRUE(waitFor("updateStats"));

    // The "d" wins 1,1,1 and 3,3,3 are gone and the "n" win inserted between them stays. The two
    // plays from the answer follow it as "d".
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
    // The download accounts for the first hideLoader; the sync had nothing to send, so its upload
    // step logged none.
    ASSERT_TRUE(waitFor("hideLoader", 2));
    EXPECT_EQ(service.requestsTo(StatsManager::UPLOAD_SCRIPT).size(), 1);
    EXPECT_EQ(service.requestsTo(StatsManager::UPLOAD_SCRIPT)[0].value("games"),
              QStringLiteral("klondikeDeal1-1-2,2,2--1"))
        << "the device's own play goes; a game outside the catalogue is never sent";
}

// An answer is applied whole or not at all. It must be well-formed XML, and each play must be
// three plain whole numbers, without sign or space.
TEST_F(StatsManagerTest, AStatisticsAnswerThatIsNotTheServicesAppliesNothing)
{
    // Two answers put a valid acesUp entry before the bad klondikeDeal1 one. Applying games while
    // still reading would leave acesUp in the record, which the contains() check below would
    // catch.
    const QByteArray answers[] = {
        "<games><game name=\"klondikeDeal1\" wins=\"1,2,3\"",
        "Internal error",
        "<html><body><form action=\"/portal\">Sign in to the network</body></html>",
        "<games><game name=\"acesUp\" isFavourite=\"1\"/><game name=\"klondikeDeal1\" wins=\"1,2\" losses=\"\"/></games>",
        "<games><game name=\"klondikeDeal1\" wins=\"a,b,c\" losses=\"\"/></games>",
        "<games><game name=\"acesUp\" isFavourite=\"1\"/><game name=\"klondikeDeal1\" wins=\"-9,-9,9\" losses=\"\"/></games>",
        "<games><game name=\"klondikeDeal1\" wins=\"\" losses=\"+4,5,6\"/></games>",
        "<games><game name=\"klondikeDeal1\" wins=\" 4,5,6\" losses=\"\"/></games>",
    };
    for (const QByteArray &answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        events.clear();
        service.requests.clear();
        // A new record for each answer, so nothing applied in one round can hide or cause a
        // failure in the next.
        auto player = named(QStringLiteral("Ann"));
        game(*player, KLONDIKE).stats->winsData << play(1, 1, 1, "d");
        manager.currentPlayer = player;
        service.answer(StatsManager::DOWNLOAD_SCRIPT, answer);
        manager.checkStatsStart();
        ASSERT_TRUE(waitFor("hideLoader"));
        ASSERT_TRUE(waitUntilDone());
        settle();
        EXPECT_EQ(events, (QStringList{"showLoader", "showLoader", "hideLoader"})) << "no message, no update";
        EXPECT_EQ(service.scripts(), QStringList{StatsManager::DOWNLOAD_SCRIPT}) << "no preferences";
        EXPECT_EQ(plays(game(*player, KLONDIKE).stats->winsData), QStringList{"1,1,1 d"});
        EXPECT_FALSE(player->gameData.contains(ACES_UP));
        EXPECT_FALSE(manager.loadingStats());
    }
}

// newPlayer decides how much of the document is applied: all settings when it is on, only the two
// mail flags when it is off. Applying the preferences turns it off, so the settings are taken over
// once and later changes on the device survive.
TEST_F(StatsManagerTest, TheServicesGameSettingsReplaceTheDevicesOnlyForARecordMadeAtThisLogin)
{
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
    service.answer(StatsManager::PREFERENCES_SCRIPT,
                   preferences({{"receiveGameUpdates", "t"}, {"receiveNewsletter", "f"}, {"cardMoveSpeed", "4"}}));
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats", 2));
    EXPECT_TRUE(again->options->receiveGameUpdates);
    EXPECT_FALSE(again->options->receiveNewsletter);
    EXPECT_TRUE(again->options->showAnimations);
    // The answer said 4, but this record is not new and keeps the device's speed of 10.
    EXPECT_EQ(again->options->cardMoveSpeed, 10);
}

// Inside an acceptable document a bad value does not reject the rest; it falls back by itself.
// Mail flags are on only for a lower-case "t", the other switches only for "1".
TEST_F(StatsManagerTest, WithinThePreferencesDocumentEachValueFollowsItsRule)
{
    // Each row lists the changed settings and then the expected options. The speeds cover both
    // ends, 4 and 20, and values just outside or not written as plain digits, which leave the
    // device's 10. A background that is unknown or empty ends as "felt"; rows that do not change
    // it expect "ocean" from the standard document.
    const struct
    {
        QList<std::pair<const char *, const char *>> changes;
        bool mails;
        bool animations;
        int speed;
        const char *background;
    } cases[] = {
        {{{"receiveGameUpdates", "T"}, {"showAnimations", "yes"}}, false, false, 17, "ocean"},
        {{{"receiveGameUpdates", "t"}, {"showAnimations", "1"}, {"cardMoveSpeed", "4"}}, true, true, 4, "ocean"},
        {{{"cardMoveSpeed", "20"}, {"background", "walnut"}}, false, false, 20, "walnut"},
        {{{"cardMoveSpeed", "25"}, {"background", "moon"}}, false, false, 10, "felt"},
        {{{"cardMoveSpeed", "3"}}, false, false, 10, "ocean"},
        {{{"cardMoveSpeed", "+9"}}, false, false, 10, "ocean"},
        {{{"cardMoveSpeed", "9.5"}}, false, false, 10, "ocean"},
        {{{"cardMoveSpeed", ""}, {"background", ""}}, false, false, 10, "felt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(preferences(c.changes).toStdString());
        auto player = named(QStringLiteral("Di"));
        player->newPlayer = true;
        manager.currentPlayer = player;
        service.answer(StatsManager::PREFERENCES_SCRIPT, preferences(c.changes));
        // The log is not cleared between cases, so the wait is for one updateStats more than there
        // were before this sync.
        const int updates = int(events.count("updateStats"));
        manager.checkStatsStart();
        ASSERT_TRUE(waitFor("updateStats", updates + 1));
        EXPECT_EQ(player->options->receiveGameUpdates, c.mails);
        EXPECT_EQ(player->options->showAnimations, c.animations);
        EXPECT_EQ(player->options->cardMoveSpeed, c.speed) << "a speed that is no whole number 4 to 20 keeps the device's";
        EXPECT_EQ(player->options->background, QString::fromLatin1(c.background));
        EXPECT_FALSE(player->newPlayer);
    }
}

// The document as a whole has to be recognised before any value is used. The portal page and
// "<p/>" are well-formed XML and still must be refused, and a nullptr setting rejects the document
// where an empty value, as in the test above, only falls back.
TEST_F(StatsManagerTest, APreferencesAnswerThatIsNotTheDocumentChangesNothing)
{
    const QByteArray answers[] = {
        "<html><head><title>Wi-Fi</title></head><body>Accept the terms to go on</body></html>",
        "<p/>",
        "yes",
        "",
        "<preferences><playSounds>0</playSounds>",
        preferences({{"background", nullptr}}),
        preferences({{"receiveGameUpdates", nullptr}}),
    };
    for (const QByteArray &answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        events.clear();
        auto player = named(QStringLiteral("Cy"));
        player->newPlayer = true;
        manager.currentPlayer = player;
        service.answer(StatsManager::PREFERENCES_SCRIPT, answer);
        manager.checkStatsStart();
        ASSERT_TRUE(waitFor("hideLoader"));
        // hideLoader marks the end of the download, when the preferences request is still to come;
        // without this wait the checks would run too early.
        ASSERT_TRUE(waitUntilDone());
        settle();
        EXPECT_FALSE(events.contains("updateStats"));
        EXPECT_TRUE(player->newPlayer) << "the service's settings are still to be applied";
        // Compared with default options rather than fixed values, so the test still holds if a
        // default changes.
        const PlayerOptions fresh;
        const PlayerOptions &options = *player->options;
        EXPECT_EQ(options.receiveGameUpdates, fresh.receiveGameUpdates);
        EXPECT_EQ(options.receiveNewsletter, fresh.receiveNewsletter);
        EXPECT_EQ(options.showAnimations, fresh.showAnimations);
        EXPECT_EQ(options.autoComplete, fresh.autoComplete);
        EXPECT_EQ(options.playSounds, fresh.playSounds);
        EXPECT_EQ(options.showPlaceholderNumbers, fresh.showPlaceholderNumbers);
    }
    // The next sync goes on as usual.
    service.answer(StatsManager::PREFERENCES_SCRIPT, PREFERENCES);
    manager.checkStatsStart();
    ASSERT_TRUE(waitFor("updateStats"));
    EXPECT_EQ(manager.currentPlayer->options->cardMoveSpeed, 17);
}

// An answer each script would take as the service's, so that only the fault fails the request.
QByteArray goodAnswer(const QString &script)
{
    if (script == StatsManager::DOWNLOAD_SCRIPT)
        return R"(<games><game name="klondikeDeal1" wins="7,7,7" losses="" isFavourite="1"/></games>)";
    if (script == StatsManager::PREFERENCES_SCRIPT)
        return PREFERENCES;
    // Upload answers need no particular form in these tests; this one also has no closing tag,
    // which overlong() has to allow for.
    return "ok";
}

// The same answer, made longer than any answer of the service may be, whitespace where XML allows it.
QByteArray overlong(const QString &script)
{
    // The padding alone is as long as the limit, so together with the body it exceeds it. Put
    // before the last closing tag it keeps the XML well-formed, and length is the only reason to
    // refuse the answer. "ok" has no "</", so lastIndexOf() gives -1 and the padding goes at the
    // end.
    QByteArray body = goodAnswer(script);
    const QByteArray padding(WebService::MAX_BODY_BYTES, ' ');
    const qsizetype end = body.lastIndexOf("</");
    return end < 0 ? body + padding : body.insert(end, padding);
}

// One way for the service to misbehave. inject sets it up for a single script and is called after
// all scripts got good answers, so it overrides just that one.
struct NetworkFault
{
    const char *name;
    std::function<void(FakeWebService &, const QString &script)> inject;
    // The request gets no answer: the time limit runs out.
    bool unanswered = false;
};

// Tries each fault on each of the three requests, then mends the service and syncs again with the
// same player. Steps before the failing one keep their results, while the failing step and those
// after it change nothing.
TEST_F(StatsManagerTest, AMisbehavingServiceFailsThatRequestChangesNothingAndTheNextSyncRuns)
{
    // The redirect, 500 and 404 replies carry a body that would be accepted with a normal status,
    // so the status alone must fail the request. The portal script answers well too: a client that
    // followed the redirect would apply its data and leave a request in the log.
    const NetworkFault faults[] = {
        {"a redirect to a portal page",
         [](FakeWebService &s, const QString &script) {
             s.reply(script, {302, goodAnswer(script), {{"Location", s.baseAddress().toUtf8() + "/portal"}}});
             s.answer(QStringLiteral("portal"), goodAnswer(script));
         }},
        {"a moved service", [](FakeWebService &s, const QString &script) {
             s.reply(script, {301, {}, {{"Location", "http://127.0.0.1:9/elsewhere"}}});
         }},
        {"a server error", [](FakeWebService &s, const QString &script) { s.reply(script, {500, goodAnswer(script), {}}); }},
        {"no such script", [](FakeWebService &s, const QString &script) { s.reply(script, {404, goodAnswer(script), {}}); }},
        {"a connection closed without an answer", [](FakeWebService &s, const QString &script) { s.fail(script); }},
        {"an answer longer than any of the service's",
         [](FakeWebService &s, const QString &script) { s.answer(script, overlong(script)); }},
        {"no answer within the time limit", [](FakeWebService &s, const QString &script) { s.hold(script); }, true},
    };
    // Must stay in the order of the sync, because the number of requests to wait for is worked out
    // from the position in this array.
    const QString scripts[] = {StatsManager::UPLOAD_SCRIPT, StatsManager::DOWNLOAD_SCRIPT,
                               StatsManager::PREFERENCES_SCRIPT};
    for (const NetworkFault &fault : faults) {
        for (const QString &failing : scripts) {
            SCOPED_TRACE(std::string(fault.name) + " to " + failing.toStdString());
            service.reset();
            for (const QString &script : scripts)
                service.answer(script, goodAnswer(script));
            fault.inject(service, failing);
            events.clear();
            auto player = named(QStringLiteral("Ann"));
            player->newPlayer = true;
            GameRecord &klondike = game(*player, KLONDIKE);
            // The "n" win makes sure the upload is really sent, so a fault on it can take effect.
            // It also keeps the loader signals in pairs, which a sync with nothing to send would
            // not do.
            klondike.stats->winsData << play(1, 1, 1, "d") << play(2, 2, 2, "n");
            klondike.isFavouriteChanged = true;
            manager.currentPlayer = player;

            manager.checkStatsStart();
            // Position plus one: 1 for the upload, 2 for the download, 3 for the preferences. The
            // failing request must have arrived before time is advanced, or the limit would run
            // out on an earlier one.
            const qsizetype reached = std::find(std::begin(scripts), std::end(scripts), failing) - std::begin(scripts) + 1;
            ASSERT_TRUE(service.waitForRequests(reached));
            if (fault.unanswered) {
                // One millisecond short of the limit the request must still be running, and the
                // next millisecond ends it. This pins the limit exactly without waiting in real
                // time.
                TimerService::instance().advance(ServiceSettings::requestTimeLimitMs() - 1);
                EXPECT_TRUE(manager.requestRunning()) << "not before the limit";
                TimerService::instance().advance(1);
            }
            ASSERT_TRUE(waitUntilDone());
            settle();
            EXPECT_EQ(service.requestsTo(failing).size(), 1) << "sent once, never again by the client";
            EXPECT_EQ(service.requestsTo(QStringLiteral("portal")).size(), 0) << "no redirect followed";
            EXPECT_FALSE(events.contains("updateStats"));
            EXPECT_EQ(events.count("showLoader"), events.count("hideLoader"));
            EXPECT_TRUE(player->newPlayer) << "no preferences applied";
            EXPECT_TRUE(player->options->showAnimations);
            // When only the preferences fail, the download has already been applied, so the play
            // from the service has replaced 1,1,1 and the favourite is set.
            if (failing != StatsManager::PREFERENCES_SCRIPT) {
                EXPECT_EQ(plays(klondike.stats->winsData).first(), QStringLiteral("1,1,1 d")) << "no download applied";
                EXPECT_FALSE(klondike.isFavourite);
            }
            if (failing == StatsManager::UPLOAD_SCRIPT) {
                EXPECT_EQ(service.scripts(), QStringList{failing}) << "a failed upload skips the download";
                EXPECT_EQ(statuses(klondike.stats->winsData), (QStringList{"d", "n"})) << "to be sent again";
                EXPECT_TRUE(klondike.isFavouriteChanged);
            }

            // The service mends: the next sync sends what is left and goes all the way.
            service.reset();
            for (const QString &script : scripts)
                service.answer(script, goodAnswer(script));
            manager.checkStatsStart();
            // The log was not cleared, but the failed sync logged no updateStats, so the first one
            // found comes from this sync.
            ASSERT_TRUE(waitFor("updateStats"));
            ASSERT_TRUE(waitUntilDone());
            EXPECT_FALSE(player->newPlayer);
            EXPECT_TRUE(klondike.isFavourite);
            EXPECT_EQ(plays(klondike.stats->winsData).last(), QStringLiteral("7,7,7 d"));
            if (failing == StatsManager::UPLOAD_SCRIPT) {
                // The "d" win 1,1,1 is not sent again, only 2,2,2, with the favourite still 0
                // because no download had been applied before this upload.
                EXPECT_EQ(service.requests[0].value("games"), QStringLiteral("klondikeDeal1-1-2,2,2--0"));
            }
        }
    }
}

// Covers plain http, a host name that merely begins like a loopback address, other schemes and no
// scheme at all. The refusal comes before any request starts, so the signals are checked without
// waiting.
TEST_F(StatsManagerTest, AnAddressThatIsNotHttpsSendsNothingAndLosesNothing)
{
    const char *addresses[] = {
        "http://accounts.example.com/velmora",
        "http://127.0.0.2.example.com",
        "file:///tmp/accounts",
        "accounts.example.com",
        "ftp://accounts.example.com",
    };
    for (const char *address : addresses) {
        SCOPED_TRACE(address);
        service.reset();
        ServiceSettings::setBaseAddress(QLatin1String(address));
        events.clear();
        // The same player serves all addresses, so the list is emptied to leave exactly one unsent
        // play for each round.
        game(*ann, KLONDIKE).stats->winsData.clear();
        game(*ann, KLONDIKE).stats->winsData << play(2, 2, 2, "n");
        manager.checkStatsStart();
        EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"})) << "failed at once";
        EXPECT_EQ(statuses(game(*ann, KLONDIKE).stats->winsData), QStringList{"n"});
        EXPECT_FALSE(manager.requestRunning());
        settle();
        EXPECT_TRUE(service.requests.isEmpty());
    }
}

// The client connects to a service with a self-signed certificate and must give up at the
// handshake, before the player's name or plays are sent. The upload then ends like any other
// failed one.
TEST_F(StatsManagerTest, AServiceWhoseCertificateNobodyVouchesForIsNotAnswering)
{
    // No address is set in this test; creating the second service is what makes the client turn to
    // it, as the handshake count below confirms.
    FakeWebService portal(FakeWebService::Transport::SelfSignedTls);
    portal.answer(StatsManager::UPLOAD_SCRIPT, "<html><body>Sign in to use this network</body></html>");
    GameRecord &klondike = game(*ann, KLONDIKE);
    klondike.stats->winsData << play(2, 2, 2, "n");
    manager.uploadStats();
    ASSERT_TRUE(waitFor("hideLoader"));
    EXPECT_EQ(statuses(klondike.stats->winsData), QStringList{"n"}) << "still to be sent";
    EXPECT_GE(portal.handshakes, 1) << "the client reached it";
    EXPECT_TRUE(portal.requests.isEmpty()) << "and sent nothing over a connection it could not trust";
}

// An attempt counts even with nothing to send: it logs its pair of signals at once and sets the
// time the next wait is measured from.
TEST_F(StatsManagerTest, TheUploadOnReturnWaitsThirtyMinutesAfterTheLastAttempt)
{
    manager.shouldStatsBeUploaded();
    EXPECT_EQ(events, (QStringList{"showLoader", "hideLoader"})) << "never attempted: an attempt now";
    // lastSyncTime() may only be dereferenced after an attempt, which the call above has just
    // made.
    const qint64 started = *manager.lastSyncTime();

    TimerService::instance().advance(29 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    EXPECT_EQ(events.size(), 2);
    // 29 and 2 minutes make 31 since the first attempt. The call at 29 minutes did not restart the
    // wait, or this one would do nothing either.
    TimerService::instance().advance(2 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    EXPECT_EQ(events.size(), 4);
    EXPECT_GT(*manager.lastSyncTime(), started);

    // A record made without a name is the guest. The 31 minutes that follow rule out the waiting
    // time as the reason nothing happens.
    manager.currentPlayer = std::make_shared<PlayerRecord>();
    TimerService::instance().advance(31 * 60 * 1000);
    manager.shouldStatsBeUploaded();
    manager.uploadStats();
    manager.checkStatsStart();
    EXPECT_EQ(events.size(), 4) << "the guest is never synchronised";
    settle();
    EXPECT_TRUE(service.requests.isEmpty());
}

// The upload itself goes on as usual; the option only silences its end.
TEST_F(StatsManagerTest, TheSyncSoundFollowsThePlayersSoundOption)
{
    ann->options->playSounds = false;
    game(*ann, KLONDIKE).stats->winsData << play(1, 1, 1, "n");
    manager.uploadStats();
    ASSERT_TRUE(waitFor("hideLoader"));
    EXPECT_EQ(syncSounds(), 0);
}

} // namespace
