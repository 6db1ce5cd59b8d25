/*
 * Tests LocalStore against real files in a temporary folder that is new for each test. A test
 * either fills a store, flushes it and opens the folder again through reopen(), or writes JSON by
 * hand to path() and checks what open() makes of it. The write delay is tested by moving
 * TimerService forward, so nothing waits for it in real time. The password test at the end needs
 * no store.
 */
#include "LocalStore.h"
#include "PasswordHash.h"
#include "StoreDocument.h"
#include "library/utils/TimerService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<PlayRecord> play(int moves, const QString &status)
{
    // One number fills three fields with different values, so swapped fields would show: play(90,
    // ...) has 90 moves, time 900 and score 9000.
    return std::make_shared<PlayRecord>(moves, moves * 10, moves * 100, status);
}

class LocalStoreTest : public ::testing::Test
{
protected:
    // Has to be the name LocalStore gives the file of STORE_NAME. Under another name a
    // hand-written file would not be found, and open() would report New.
    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("Quorbel-velmora.json")); }

    // The text is complete on return because QFile closes in its destructor. A failed ASSERT_TRUE
    // leaves only this helper, and the calling test runs on.
    void writeFile(const QByteArray &text) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Gives an empty array when the file cannot be opened, so a comparison with the expected text
    // fails instead of stopping the test.
    QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks at the folder anew on each call, so a backup made by an earlier open() is counted too.
    QStringList backups() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*-unreadable-*")}, QDir::Files);
    }

    // Stands for the next start of the program: a new LocalStore that knows nothing but the
    // folder. It uses EXPECT_EQ because ASSERT_EQ cannot be used in a function that returns a
    // value, so the store comes back even when the result was not the expected one.
    std::unique_ptr<LocalStore> reopen(LocalStore::Opened expected = LocalStore::Opened::Read) const
    {
        auto store = std::make_unique<LocalStore>(SharedObject::STORE_NAME, folder.path());
        EXPECT_EQ(store->open(), expected) << store->readError().toStdString();
        return store;
    }

    // Deletes the folder with its contents when the fixture goes. The stores are locals of the
    // tests and are gone by then.
    QTemporaryDir folder;
};

TEST_F(LocalStoreTest, ARestartFindsEveryRecordWithTheCurrentPlayerStillTheOneInPlayers)
{
    {
        // The inner block destroys this store before reopen(), so what the second store knows can
        // come only from the file.
        LocalStore store(SharedObject::STORE_NAME, folder.path());
        ASSERT_EQ(store.open(), LocalStore::Opened::New);
        auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
        auto bob = std::make_shared<PlayerRecord>(QStringLiteral("bob"));
        bob->password = PasswordHash::make(QStringLiteral("secret"));
        bob->newPlayer = false;
        // Values that differ from the defaults, so a field lost on the way would show: a missing
        // cardMoveSpeed would come back as 10, not 17.
        bob->options->showAnimations = false;
        bob->options->cardMoveSpeed = 17;
        bob->options->background = QStringLiteral("ocean");
        bob->options->selectedFilterMain = QStringLiteral("TYPE");
        bob->options->selectedFilterSub = QStringLiteral("SPIDER");
        bob->options->sortColumn = QStringLiteral("sortOdds");
        bob->options->sortAscending = false;
        auto spider = std::make_shared<GameRecord>();
        spider->isFavourite = true;
        spider->isFavouriteChanged = true;
        spider->stats->winsData << play(90, PlayRecord::STATUS_ON_SERVER);
        spider->stats->lossesData << play(3, PlayRecord::STATUS_IN_PROGRESS) << play(4, PlayRecord::STATUS_NOT_UPLOADED);
        bob->gameData.insert(QStringLiteral("spider2Suits"), spider);
        store.addPlayer(ann);
        store.addPlayer(bob);
        store.setCurrentPlayer(bob);
        store.setLogMeInAutomatically(false);
        ASSERT_TRUE(store.flush());
    }

    std::unique_ptr<LocalStore> store = reopen();
    ASSERT_EQ(store->players().size(), 2);
    EXPECT_EQ(store->players()[0]->name, QStringLiteral("ann"));
    const std::shared_ptr<PlayerRecord> bob = store->players()[1];
    // Compares the two shared pointers, not the contents of the records. The file holds an index
    // for a current player who is in the list, and reading has to turn it back into the same
    // object.
    EXPECT_EQ(store->currentPlayer(), bob) << "one object, not a copy";
    EXPECT_FALSE(store->logMeInAutomatically());
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("secret"), bob->password));
    EXPECT_FALSE(bob->newPlayer);
    EXPECT_FALSE(bob->options->showAnimations);
    EXPECT_EQ(bob->options->cardMoveSpeed, 17);
    EXPECT_EQ(bob->options->background, QStringLiteral("ocean"));
    EXPECT_EQ(bob->options->selectedFilterSub, QStringLiteral("SPIDER"));
    EXPECT_EQ(bob->options->sortColumn, QStringLiteral("sortOdds"));
    EXPECT_FALSE(bob->options->sortAscending);
    const std::shared_ptr<GameRecord> spider = bob->gameData.value(QStringLiteral("spider2Suits"));
    ASSERT_TRUE(spider);
    EXPECT_TRUE(spider->isFavourite);
    EXPECT_TRUE(spider->isFavouriteChanged);
    ASSERT_EQ(spider->stats->winsData.size(), 1);
    EXPECT_EQ(spider->stats->winsData[0]->moves, 90);
    EXPECT_EQ(spider->stats->winsData[0]->time, 900);
    EXPECT_EQ(spider->stats->winsData[0]->score, 9000);
    ASSERT_EQ(spider->stats->lossesData.size(), 2);
    // A play in progress keeps its status over a restart; turning it into a loss is not the
    // store's work.
    EXPECT_EQ(spider->stats->lossesData[0]->status, PlayRecord::STATUS_IN_PROGRESS);
    EXPECT_EQ(spider->stats->lossesData[1]->status, PlayRecord::STATUS_NOT_UPLOADED);

    store->currentPlayer()->options->playSounds = false;
    EXPECT_FALSE(store->players()[1]->options->playSounds) << "written through the current player, seen in players";
}

TEST_F(LocalStoreTest, TheGuestIsKeptAsARecordOfItsOwnOutsidePlayers)
{
    {
        LocalStore store(SharedObject::STORE_NAME, folder.path());
        store.open();
        // Sets a list that is there but empty. After the restart hasPlayers() is still true while
        // players() is empty, so the two states must stay apart in the file.
        store.setPlayers({});
        // A record made without a name is the guest. It is never added to players, so no index can
        // point to it and the file has to carry the record itself.
        auto guest = std::make_shared<PlayerRecord>();
        guest->gameData.insert(QStringLiteral("klondikeDeal1"), std::make_shared<GameRecord>());
        store.setCurrentPlayer(guest);
        ASSERT_TRUE(store.flush());
    }
    std::unique_ptr<LocalStore> store = reopen();
    EXPECT_TRUE(store->hasPlayers());
    EXPECT_TRUE(store->players().isEmpty());
    ASSERT_TRUE(store->currentPlayer());
    EXPECT_TRUE(store->currentPlayer()->isGuest());
    EXPECT_TRUE(store->currentPlayer()->gameData.contains(QStringLiteral("klondikeDeal1")));
    // The setting was never given a value here, and reading must not make one up: it stays absent
    // rather than turning into false.
    EXPECT_FALSE(store->hasLogMeInAutomatically());
}

TEST_F(LocalStoreTest, APlayCutOffDuringItsUploadIsSentAgain)
{
    // A stored "u" is a play whose upload never got its answer, so it is read as not uploaded,
    // while "d" stays as it is. The two losses have the same numbers 1, 2, 3 and differ only in
    // status, which shows that the status alone decides.
    writeFile(R"({"format":1,"players":[{"name":"ann","gameData":{"golf":{"stats":{
        "winsData":[{"moves":5,"time":6,"score":7,"status":"u"}],
        "lossesData":[{"moves":1,"time":2,"score":3,"status":"d"},{"moves":1,"time":2,"score":3,"status":"u"}]}}}}]})");
    std::unique_ptr<LocalStore> store = reopen();
    const std::shared_ptr<GameStats> golf = store->players()[0]->gameData.value(QStringLiteral("golf"))->stats;
    EXPECT_EQ(golf->winsData[0]->status, PlayRecord::STATUS_NOT_UPLOADED);
    EXPECT_EQ(golf->lossesData[0]->status, PlayRecord::STATUS_ON_SERVER);
    EXPECT_EQ(golf->lossesData[1]->status, PlayRecord::STATUS_NOT_UPLOADED);
}

TEST_F(LocalStoreTest, ARecordOfAnOlderVersionTakesDefaultsAndSaysWhatItLacked)
{
    // Keys that are absent do not count as damage, so reopen() expects a plain Read. Bob has no
    // options at all and still gets an options object with defaults. Index 1 makes him the current
    // player, so the test would notice a reader that falls back to the first one.
    writeFile(R"({"format":1,"players":[
        {"name":"ann","password":"plain","options":{"showAnimations":false,"cardMoveSpeed":6}},
        {"name":"bob"}],"currentPlayerIndex":1})");
    std::unique_ptr<LocalStore> store = reopen();
    const PlayerRecord &ann = *store->players()[0];
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("plain"), ann.password)) << "the earlier clear-text form";
    EXPECT_FALSE(ann.options->showAnimations);
    EXPECT_EQ(ann.options->cardMoveSpeed, 6);
    EXPECT_TRUE(ann.options->playSounds) << "absent: the default";
    EXPECT_TRUE(ann.newPlayer);
    EXPECT_TRUE(ann.options->selectedFilterMain.isEmpty()) << "marks the record for its defaults at set-up";
    EXPECT_TRUE(ann.options->sortColumn.isEmpty());
    EXPECT_TRUE(store->players()[1]->options->selectedFilterMain.isEmpty());
    EXPECT_EQ(store->currentPlayer(), store->players()[1]);
    EXPECT_FALSE(store->hasLogMeInAutomatically());
}

// One case of the parameterised test: `what` becomes part of the test's name and `text` the
// content of the file. The text is a C string, so it ends at its first zero byte.
struct BrokenFile
{
    const char *what;
    const char *text;
};

class UnreadableStoreTest : public LocalStoreTest, public ::testing::WithParamInterface<BrokenFile>
{
};

TEST_P(UnreadableStoreTest, IsKeptAsideUntouchedAndTheProgramStartsANewStore)
{
    const QByteArray broken = GetParam().text;
    writeFile(broken);
    {
        LocalStore store(SharedObject::STORE_NAME, folder.path());
        ASSERT_EQ(store.open(), LocalStore::Opened::Unreadable);
        EXPECT_FALSE(store.readError().isEmpty());
        EXPECT_FALSE(store.hasPlayers()) << "nothing half-read";
        EXPECT_EQ(store.currentPlayer(), nullptr);
        // Exactly one backup, named by backupPath() and equal to the file byte for byte.
        ASSERT_EQ(backups().size(), 1);
        EXPECT_EQ(store.backupPath(), QDir(folder.path()).filePath(backups()[0]));
        EXPECT_EQ(readFile(store.backupPath()), broken);

        // The same object goes on as an empty store after the failed open. Its flush writes under
        // the usual name, which is why the reopen() below gets a plain Read.
        store.setPlayers({});
        store.setLogMeInAutomatically(true);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(QDir(folder.path()).filePath(backups()[0])), broken) << "the new store never writes over it";
    std::unique_ptr<LocalStore> store = reopen();
    EXPECT_TRUE(store->logMeInAutomatically());
}

// The first cases break the text or its top level, the later ones a single value further in. In
// the case of the current player, index 0 already lies beyond a list with no players.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        BrokenFile{"cut short", R"({"format":1,"players":[{"name":"ann")"},
        BrokenFile{"not JSON", "\x89PNG\r\n"},
        BrokenFile{"a list", "[1,2]"},
        BrokenFile{"no format", R"({"players":[]})"},
        BrokenFile{"players not a list", R"({"format":1,"players":{}})"},
        BrokenFile{"a name that is a number", R"({"format":1,"players":[{"name":7}]})"},
        BrokenFile{"a fractional move count",
                   R"({"format":1,"players":[{"name":"a","gameData":{"golf":{"stats":{"winsData":[{"moves":1.5}]}}}}]})"},
        BrokenFile{"an unknown status",
                   R"({"format":1,"players":[{"name":"a","gameData":{"golf":{"stats":{"winsData":[{"status":"x"}]}}}}]})"},
        BrokenFile{"a current player beyond the list", R"({"format":1,"players":[],"currentPlayerIndex":0})"},
        BrokenFile{"a flag as text", R"({"format":1,"players":[],"logMeInAutomatically":"yes"})"}),
    [](const ::testing::TestParamInfo<BrokenFile> &info) {
        // A test name may hold only letters, digits and underscores, so "not JSON" becomes
        // "not_JSON". The cast is needed because isalnum() is undefined for a negative char.
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(LocalStoreTest, AFileOfANewerFormatIsKeptAsideAndNotRead)
{
    // One above FORMAT_VERSION, with content that format 1 could read, so the version number alone
    // decides.
    const QByteArray newer = R"({"format":2,"players":[{"name":"ann"}]})";
    writeFile(newer);
    std::unique_ptr<LocalStore> store = reopen(LocalStore::Opened::WrittenByNewer);
    EXPECT_FALSE(store->hasPlayers());
    EXPECT_EQ(readFile(store->backupPath()), newer);
    // The file was moved, not copied: nothing is left under the usual name for this run to write
    // over.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(LocalStoreTest, ChangesAreWrittenTogetherSoonAfterAndOnlyWhenSomethingDiffers)
{
    LocalStore store(SharedObject::STORE_NAME, folder.path());
    store.open();
    store.setPlayers({});
    store.setLogMeInAutomatically(true);
    EXPECT_TRUE(store.writePending());
    EXPECT_FALSE(QFile::exists(path()));
    // One step short of the delay nothing is on the disk; the last step below writes both changes
    // at once.
    TimerService::instance().advance(LocalStore::WRITE_DELAY - 1);
    EXPECT_FALSE(QFile::exists(path()));
    TimerService::instance().advance(1);
    EXPECT_FALSE(store.writePending());
    EXPECT_TRUE(reopen()->logMeInAutomatically());

    // A record written in place is kept once its writer says so.
    auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    store.addPlayer(ann);
    TimerService::instance().advance(LocalStore::WRITE_DELAY);
    // This insertion goes past the store, which cannot notice it. Without changed() no write would
    // be scheduled and the game would be missing from the file.
    ann->gameData.insert(QStringLiteral("golf"), std::make_shared<GameRecord>());
    store.changed();
    TimerService::instance().advance(LocalStore::WRITE_DELAY);
    EXPECT_TRUE(reopen()->players()[0]->gameData.contains(QStringLiteral("golf")));

    // With the file gone, a write would bring it back. That it stays away although flush() returns
    // true shows that the comparison is with the text last written, not with the disk.
    QFile::remove(path());
    store.changed();
    EXPECT_TRUE(store.flush()) << "nothing differs from what it last wrote";
    EXPECT_FALSE(QFile::exists(path()));
    // TimerService is shared by the whole test program, so a timer left here could fire in a later
    // test.
    EXPECT_FALSE(TimerService::instance().hasPendingTimers());
}

TEST_F(LocalStoreTest, AFailedWriteSaysSo)
{
    // A plain file where the folder should be: nothing can be created below it, whatever rights
    // the test runs with. open() finds no store and reports New, so the trouble first shows in
    // flush().
    const QString notAFolder = QDir(folder.path()).filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LocalStore store(SharedObject::STORE_NAME, notAFolder);
    EXPECT_EQ(store.open(), LocalStore::Opened::New);
    store.setPlayers({});
    EXPECT_FALSE(store.flush());
}

// The same password gives two different hashes, so two stored values cannot be compared for
// equality; matches() has to be asked. A text that starts like a hash but is malformed matches
// nothing, and an empty stored password does not match even an empty entry.
TEST(PasswordHashTest, KeepsNoClearTextAndKnowsThePasswordAgain)
{
    const QString first = PasswordHash::make(QStringLiteral("Secret1"));
    const QString second = PasswordHash::make(QStringLiteral("Secret1"));
    EXPECT_TRUE(PasswordHash::isHash(first));
    EXPECT_FALSE(first.contains(QStringLiteral("Secret1")));
    EXPECT_NE(first, second) << "a new salt each time";
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("Secret1"), first));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("Secret1"), second));
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("secret1"), first));
    EXPECT_FALSE(PasswordHash::matches(QString(), first));
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("x"), PasswordHash::METHOD + QStringLiteral("$nope$$")));
    EXPECT_FALSE(PasswordHash::matches(QString(), QString())) << "the guest has no password";
}

} // namespace
