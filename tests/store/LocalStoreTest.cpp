/*
 * Checks a store of players, options and plays kept as JSON in a temporary folder, and the hashing
 * of the passwords in it. A test fills a store or writes the JSON text itself, then opens a store
 * on that folder and looks at what was read, dropped or set aside. Writing happens apart from the
 * caller: flush() hands a state over, and waitForWrites() or the store's destruction waits until
 * it is on disk. Delayed writes follow TimerService, which is advanced by hand, while hashing
 * results and failure messages arrive through the real event loop.
 */
#include "library/utils/TimerService.h"
#include "store/LocalStore.h"
#include "store/PasswordHash.h"
#include "store/PasswordHasher.h"
#include "store/StoreDocument.h"
#include "support/KilledPlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Time and score are multiples of the moves, so 90 moves give time 900 and score 9000. A reader
// that mixed up two of the fields would be caught by the values.
std::shared_ptr<PlayRecord> play(int moves, const QString &status)
{
    return std::make_shared<PlayRecord>(moves, moves * 10, moves * 100, status);
}

class LocalStoreTest : public ::testing::Test
{
protected:
    // Has to be the file the store itself uses for STORE_NAME in this folder, because tests write
    // it before open() and look for it after a write.
    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("Quorbel-velmora.json")); }

    // Replaces whatever the file held. The file is closed on return, so the text is complete
    // before a store opens it. A failed assertion ends this helper but not the test that called
    // it.
    void writeFile(const QByteArray &text) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that is missing or cannot be opened gives an empty array, the same as an empty file.
    // Tests that care about the difference ask QFile::exists().
    QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Finds the copies set aside by the marker in their names, so the store's own file is not
    // among them.
    QStringList backups() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*-unreadable-*")}, QDir::Files);
    }

    // Opens a second store on the same folder, which knows nothing but what is on disk. The check
    // is an EXPECT because a fatal assertion cannot be used in a function that returns a value;
    // the store is handed back even when the result was not the expected one.
    std::unique_ptr<LocalStore> reopen(LocalStore::Opened expected = LocalStore::Opened::Read) const
    {
        auto store = std::make_unique<LocalStore>(SharedObject::STORE_NAME, folder.path());
        EXPECT_EQ(store->open(), expected) << store->readError().toStdString();
        return store;
    }

    // Belongs to the base fixture, so it is created before the members of a derived fixture and
    // removed after them. A store held there can still finish its last write into the folder.
    QTemporaryDir folder;
};

TEST_F(LocalStoreTest, ARestartFindsEveryRecordWithTheCurrentPlayerStillTheOneInPlayers)
{
    {
        // The inner block ends this store before the next one opens, so everything checked below
        // has been through the file.
        LocalStore store(SharedObject::STORE_NAME, folder.path());
        ASSERT_EQ(store.open(), LocalStore::Opened::New);
        auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
        auto bob = std::make_shared<PlayerRecord>(QStringLiteral("bob"));
        bob->password = PasswordHash::make(QStringLiteral("secret"));
        bob->newPlayer = false;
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
        // Both statuses have to come back unchanged. That sets them apart from the status "u",
        // which reading turns into "not uploaded".
        spider->stats->lossesData << play(3, PlayRecord::STATUS_IN_PROGRESS) << play(4, PlayRecord::STATUS_NOT_UPLOADED);
        bob->gameData.insert(QStringLiteral("spider2Suits"), spider);
        store.addPlayer(ann);
        store.addPlayer(bob);
        // The second player is chosen on purpose: a reader that fell back to the first of the list
        // would pass with ann but fails with bob.
        store.setCurrentPlayer(bob);
        store.setLogMeInAutomatically(false);
        ASSERT_TRUE(store.flush());
    }

    std::unique_ptr<LocalStore> store = reopen();
    ASSERT_EQ(store->players().size(), 2);
    EXPECT_EQ(store->players()[0]->name, QStringLiteral("ann"));
    const std::shared_ptr<PlayerRecord> bob = store->players()[1];
    // Comparing shared pointers compares addresses, so an equal record read twice would fail here.
    // The last check of this test shows why it matters: a change made through one pointer must be
    // seen through the other.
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
        // An empty list is still a list that was set. After the restart hasPlayers() is true
        // although players() is empty, which differs from a store where nothing was ever set.
        store.setPlayers({});
        // A record made without a name counts as the guest. It is not in the list of players, so
        // an index into that list could not bring it back and its games have to be saved
        // separately.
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
    EXPECT_FALSE(store->hasLogMeInAutomatically());
}

TEST_F(LocalStoreTest, APlayCutOffDuringItsUploadIsSentAgain)
{
    // The status "u" stands for an upload under way, which nobody can finish after a restart, so
    // it is read as "not uploaded" in wins and losses alike, while "d" stays "on server". The file
    // still opens as Read: this change is no repair.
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
    // Ann has some of her options and bob has nothing but a name. Missing keys are not damage:
    // open() reports Read rather than Repaired, and the gaps take default or empty values.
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

// The first text names the test case, the second is the whole content of the file. Both are bare
// pointers, so what they point at must live until the tests have run, as string literals and the
// constant for the deep nesting do.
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
        // Fatal, because the lines below take the first entry of the list, which must exist.
        ASSERT_EQ(backups().size(), 1);
        EXPECT_EQ(store.backupPath(), QDir(folder.path()).filePath(backups()[0]));
        EXPECT_EQ(readFile(store.backupPath()), broken);

        // Fills and writes the new store under the usual name, so the check after this block can
        // tell whether that write touched the copy set aside.
        store.setPlayers({});
        store.setLogMeInAutomatically(true);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(QDir(folder.path()).filePath(backups()[0])), broken) << "the new store never writes over it";
    std::unique_ptr<LocalStore> store = reopen();
    EXPECT_TRUE(store->logMeInAutomatically());
}

// Deeper than the JSON reader goes: the whole file is set aside, not salvaged in part.
const std::string NESTED_TOO_DEEP = R"({"format":1,"players":[{"name":"ann","options":{"x":)" + std::string(1100, '[')
                                    + std::string(1100, ']') + "}}]}";

// Covers text that is not valid JSON as well as valid JSON of the wrong shape, such as a list at
// the top or a missing format. Either way nothing of the file may be used.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        BrokenFile{"cut short", R"({"format":1,"players":[{"name":"ann")"},
        BrokenFile{"not JSON", "\x89PNG\r\n"},
        BrokenFile{"a list", "[1,2]"},
        BrokenFile{"no format", R"({"players":[]})"},
        BrokenFile{"players not a list", R"({"format":1,"players":{}})"},
        BrokenFile{"nested too deep", NESTED_TOO_DEEP.c_str()}),
    [](const ::testing::TestParamInfo<BrokenFile> &info) {
        // Test names may hold letters, digits and underscores, so "not JSON" becomes "not_JSON".
        // Two cases whose names differ in punctuation alone would end up with the same name, which
        // the framework refuses. The cast is needed because isalnum() is undefined for negative
        // values of char.
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Two players: ann, whose record a case spoils in one place, and bob, current, with three plays.
const char *const TWO_PLAYERS = R"({"format":1,"logMeInAutomatically":false,"currentPlayerIndex":1,"players":[
    {"name":"ann","password":"pbkdf2-sha256$1000$c2FsdA==$aGFzaA==","newPlayer":false,
     "options":{"cardMoveSpeed":6,"selectedFilterMain":"ALL","sortColumn":"sortOdds"},
     "gameData":{"klondikeDeal1":{"isFavourite":true,"stats":{
        "winsData":[{"moves":5,"time":6,"score":7,"status":"d"},{"moves":8,"time":9,"score":10,"status":"n"}],
        "lossesData":[{"moves":1,"time":2,"score":3,"status":"n"}]}},
      "acesUp":{"stats":{"winsData":[{"moves":11,"time":12,"score":13,"status":"d"}]}}}},
    {"name":"bob","newPlayer":false,"options":{"selectedFilterMain":"ALL"},
     "gameData":{"spider2Suits":{"stats":{"winsData":[{"moves":90,"time":91,"score":92,"status":"d"}],
        "lossesData":[{"moves":3,"time":4,"score":5,"status":"n"},{"moves":6,"time":7,"score":8,"status":"p"}]}}}}]})";

// One row is one replacement in the text of the two players, with the two results expected from
// it: the message about the loss and what is left of ann.
struct SpoiltPart
{
    const char *what;
    // The spoilt text in place of the good one.
    const char *good;
    // May be valid JSON of the wrong type or a value out of range; the file as a whole has to stay
    // readable, or it would be set aside instead of repaired.
    const char *spoilt;
    // What the player is told was left out.
    const char *dropped;
    // What is read of ann afterwards (empty when she is dropped).
    const char *annKeeps;
};

class SpoiltStoreTest : public LocalStoreTest, public ::testing::WithParamInterface<SpoiltPart>
{
protected:
    // "ann klondike:5n,8n/1n acesUp:11d speed 6 favourite": what a reader finds of ann.
    static QString annAsRead(const PlayerRecords &players)
    {
        // Players are found by name and not by position, since ann may be missing from the list.
        // In that case the result is an empty string.
        for (const std::shared_ptr<PlayerRecord> &player : players) {
            if (player->name != QLatin1String("ann"))
                continue;
            QStringList parts{QStringLiteral("ann")};
            // A fixed list of codes keeps the order of the words independent of how the games are
            // stored, so the expected texts can be compared as they are.
            for (const QString &code : {QStringLiteral("klondikeDeal1"), QStringLiteral("acesUp")}) {
                const std::shared_ptr<GameRecord> game = player->gameData.value(code);
                if (!game)
                    continue;
                // Wins stand before the slash and losses after it. A game without losses keeps its
                // slash, as in "acesUp:11d/", whereas a game that was dropped leaves no word at
                // all.
                QStringList lists;
                for (const PlayRecords *plays : {&game->stats->winsData, &game->stats->lossesData}) {
                    QStringList list;
                    for (const auto &play : *plays)
                        list << QString::number(play->moves) + play->status;
                    lists << list.join(QLatin1Char(','));
                }
                parts << code + QLatin1Char(':') + lists.join(QLatin1Char('/'))
                             + (game->isFavourite ? QStringLiteral(" favourite") : QString());
            }
            // Written for every ann that is found, so a dropped setting shows as its default: the
            // row that spoils the speed expects 10 in place of 6.
            parts << QStringLiteral("speed %1").arg(player->options->cardMoveSpeed);
            // Tells only whether a password is there, not which one, as the row that drops it
            // needs no more.
            if (!player->password.isEmpty())
                parts << QStringLiteral("password");
            return parts.join(QLatin1Char(' '));
        }
        return {};
    }
};

TEST_P(SpoiltStoreTest, OneBadPartCostsOnlyThatPartAndTheFileIsKeptAsItWas)
{
    const SpoiltPart &part = GetParam();
    QByteArray text = TWO_PLAYERS;
    // replace() changes every match. Text found twice could spoil bob as well, and text not found
    // would leave a good file, so a row that does not match exactly one place stops here.
    ASSERT_EQ(text.count(part.good), 1) << part.good;
    text.replace(part.good, part.spoilt);
    writeFile(text);
    {
        LocalStore store(SharedObject::STORE_NAME, folder.path());
        ASSERT_EQ(store.open(), LocalStore::Opened::Repaired);
        // Exactly one entry is expected, so damage in one place may neither be reported twice nor
        // drag a neighbouring part along.
        EXPECT_EQ(store.droppedParts(), QStringList{QString::fromUtf8(part.dropped)});
        EXPECT_EQ(annAsRead(store.players()), QString::fromUtf8(part.annKeeps));

        // Bob is the last of the list, at index 1 normally and at index 0 when ann was dropped.
        // For an empty list value() gives a null pointer, which the next line catches, where an
        // index would be out of range.
        const std::shared_ptr<PlayerRecord> bob = store.players().value(store.players().size() - 1);
        ASSERT_TRUE(bob);
        EXPECT_EQ(bob->name, QStringLiteral("bob")) << "every other player is in use";
        const std::shared_ptr<GameRecord> spider = bob->gameData.value(QStringLiteral("spider2Suits"));
        ASSERT_TRUE(spider);
        // Bob has one win and two losses, which makes 3, whatever was spoilt in ann's record.
        EXPECT_EQ(spider->stats->winsData.size() + spider->stats->lossesData.size(), 3);

        ASSERT_EQ(backups().size(), 1);
        EXPECT_EQ(readFile(store.backupPath()), text) << "the file as it was, kept aside";
        // Opening repairs what is in memory and leaves the file alone. The repaired state reaches
        // the disk with the flush() that follows.
        EXPECT_EQ(readFile(path()), text) << "nothing written yet";
        ASSERT_TRUE(store.flush());
    }
    // Read rather than Repaired: the rewritten file must no longer contain the bad part, or the
    // player would be told of the same loss at every start.
    std::unique_ptr<LocalStore> store = reopen(LocalStore::Opened::Read);
    EXPECT_EQ(annAsRead(store->players()), QString::fromUtf8(part.annKeeps)) << "the store in use was written whole";
    EXPECT_EQ(readFile(QDir(folder.path()).filePath(backups()[0])), text);
}

// The good text must be long enough to be unique. "newPlayer":false occurs for both players, so
// that row carries ann's name and password along. What ann keeps shows how narrow a loss is: with
// 8.5 moves "5d,8n" shrinks to "5d" and the rest stays, while an unreadable name costs the whole
// player.
INSTANTIATE_TEST_SUITE_P(
    Parts, SpoiltStoreTest,
    ::testing::Values(
        SpoiltPart{"an unknown status", R"("score":10,"status":"n")", R"("score":10,"status":"x")",
                   R"(a won play of Klondike (1 Deck, Deal 1) of the player "ann")",
                   "ann klondikeDeal1:5d/1n favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"a fractional move count", R"("moves":8,)", R"("moves":8.5,)",
                   R"(a won play of Klondike (1 Deck, Deal 1) of the player "ann")",
                   "ann klondikeDeal1:5d/1n favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"a play that is not one", R"({"moves":1,"time":2,"score":3,"status":"n"})", "[1,2,3]",
                   R"(a lost play of Klondike (1 Deck, Deal 1) of the player "ann")",
                   "ann klondikeDeal1:5d,8n/ favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"plays that are not a list", R"("lossesData":[{"moves":1,"time":2,"score":3,"status":"n"}])",
                   R"("lossesData":{"moves":1})", R"(every lost play of Klondike (1 Deck, Deal 1) of the player "ann")",
                   "ann klondikeDeal1:5d,8n/ favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"a game record that is not one", R"("acesUp":{"stats":{"winsData":[{"moves":11,"time":12,"score":13,"status":"d"}]}})",
                   R"("acesUp":"won")", R"(the record of Aces Up of the player "ann")",
                   "ann klondikeDeal1:5d,8n/1n favourite speed 6 password"},
        SpoiltPart{"a favourite flag as text", R"("isFavourite":true)", R"("isFavourite":"yes")",
                   R"(whether Klondike (1 Deck, Deal 1) is a favourite of the player "ann")",
                   "ann klondikeDeal1:5d,8n/1n acesUp:11d/ speed 6 password"},
        SpoiltPart{"a setting of the wrong type", R"("cardMoveSpeed":6)", R"("cardMoveSpeed":"fast")",
                   R"(the setting cardMoveSpeed of the player "ann")",
                   "ann klondikeDeal1:5d,8n/1n favourite acesUp:11d/ speed 10 password"},
        SpoiltPart{"a flag of a player as text", R"("name":"ann","password":"pbkdf2-sha256$1000$c2FsdA==$aGFzaA==","newPlayer":false)",
                   R"("name":"ann","password":"pbkdf2-sha256$1000$c2FsdA==$aGFzaA==","newPlayer":"no")",
                   R"(whether the player "ann" is new on this device)",
                   "ann klondikeDeal1:5d,8n/1n favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"a password that is not text", R"("password":"pbkdf2-sha256$1000$c2FsdA==$aGFzaA==")",
                   R"("password":1234)",
                   R"(the saved password of the player "ann" (a login with the service saves it again))",
                   "ann klondikeDeal1:5d,8n/1n favourite acesUp:11d/ speed 6"},
        SpoiltPart{"a name that is a number", R"("name":"ann")", R"("name":7)",
                   "a player whose name could not be read (number 1 of the list)", ""},
        SpoiltPart{"a current player beyond the list", R"("currentPlayerIndex":1)", R"("currentPlayerIndex":5)",
                   "which player played last", "ann klondikeDeal1:5d,8n/1n favourite acesUp:11d/ speed 6 password"},
        SpoiltPart{"a choice as text", R"("logMeInAutomatically":false)", R"("logMeInAutomatically":"yes")",
                   "the choice to be logged in automatically",
                   "ann klondikeDeal1:5d,8n/1n favourite acesUp:11d/ speed 6 password"}),
    [](const ::testing::TestParamInfo<SpoiltPart> &info) {
        // The same rule for names as for the broken files: "a flag of a player as text" runs as
        // "a_flag_of_a_player_as_text".
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(LocalStoreTest, BadPlaysOfOnePlayerCostNoneOfAnothersAndAreCountedOnce)
{
    // Three plays of ann are spoilt: one win of Aces Up and both wins of Klondike. The two
    // Klondike losses have the same wording and are joined into one entry with "(2 times)", so two
    // entries are expected for three plays.
    QByteArray text = TWO_PLAYERS;
    text.replace(R"("score":10,"status":"n")", R"("score":10,"status":"x")");
    text.replace(R"("score":13,"status":"d")", R"("score":13,"status":"?")");
    text.replace(R"({"moves":5,"time":6,"score":7,"status":"d"})", R"({"moves":-5.5,"time":6,"score":7,"status":"d"})");
    writeFile(text);
    LocalStore store(SharedObject::STORE_NAME, folder.path());
    ASSERT_EQ(store.open(), LocalStore::Opened::Repaired);
    // The list is compared in order, with Aces Up first although Klondike comes first in the text.
    // The extra parentheses are needed because the macro would take the comma between the two
    // strings for the end of an argument.
    EXPECT_EQ(store.droppedParts(), (QStringList{R"(a won play of Aces Up of the player "ann")",
                                                 R"(a won play of Klondike (1 Deck, Deal 1) of the player "ann" (2 times))"}));
    ASSERT_EQ(store.players().size(), 2);
    EXPECT_EQ(store.currentPlayer(), store.players()[1]) << "bob, still the one in players";
    // Bob's two losses are untouched by what was dropped from ann.
    EXPECT_EQ(store.players()[1]->gameData.value(QStringLiteral("spider2Suits"))->stats->lossesData.size(), 2);
}

TEST_F(LocalStoreTest, AFileOfANewerFormatIsKeptAsideAndNotRead)
{
    const QByteArray newer = R"({"format":2,"players":[{"name":"ann"}]})";
    writeFile(newer);
    // The format number decides before the content does: the player in this file is well formed,
    // yet nothing of it is taken.
    std::unique_ptr<LocalStore> store = reopen(LocalStore::Opened::WrittenByNewer);
    EXPECT_FALSE(store->hasPlayers());
    EXPECT_EQ(readFile(store->backupPath()), newer);
    // The file was moved aside, not copied, so the usual name is free. A repaired file, in
    // contrast, stays in place until the next write.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(LocalStoreTest, ChangesAreWrittenTogetherSoonAfterAndOnlyWhenSomethingDiffers)
{
    LocalStore store(SharedObject::STORE_NAME, folder.path());
    store.open();
    // Two changes in a row share one pending write, and nothing is on disk until the delay is
    // over.
    store.setPlayers({});
    store.setLogMeInAutomatically(true);
    EXPECT_TRUE(store.writePending());
    EXPECT_FALSE(QFile::exists(path()));
    // Stops one unit before the delay ends and then adds that unit, which pins the write to the
    // exact end of the delay.
    TimerService::instance().advance(LocalStore::WRITE_DELAY - 1);
    EXPECT_FALSE(QFile::exists(path()));
    TimerService::instance().advance(1);
    EXPECT_FALSE(store.writePending());
    // The timer has handed the state to the writer, but the file may not be there yet. Opening it
    // without this wait would depend on luck.
    ASSERT_TRUE(store.waitForWrites());
    EXPECT_TRUE(reopen()->logMeInAutomatically());

    // A record written in place is kept once its writer says so.
    auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    store.addPlayer(ann);
    // Lets the write caused by addPlayer() go first, so the game added next can reach the file
    // through the call to changed() alone.
    TimerService::instance().advance(LocalStore::WRITE_DELAY);
    ann->gameData.insert(QStringLiteral("golf"), std::make_shared<GameRecord>());
    store.changed();
    TimerService::instance().advance(LocalStore::WRITE_DELAY);
    ASSERT_TRUE(store.waitForWrites());
    EXPECT_TRUE(reopen()->players()[0]->gameData.contains(QStringLiteral("golf")));

    // With the file gone, any write would bring it back. Announcing a change when the content is
    // the same must therefore leave the folder as it is, and flush() still reports success.
    QFile::remove(path());
    store.changed();
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.waitForWrites());
    EXPECT_FALSE(QFile::exists(path())) << "nothing differs from what it last wrote";
    EXPECT_FALSE(TimerService::instance().hasPendingTimers());
}

// A store of long play (4,000 plays), whose every write keeps the writer busy a
// while, and one play whose moves tell one state of the store from another.
class LongPlayStoreTest : public LocalStoreTest
{
protected:
    // Builds 20 games of 200 plays each, which gives the 4,000. Ann is the first and only player,
    // which the reading of the counter relies on.
    void SetUp() override
    {
        store->open();
        auto ann = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
        for (int game = 0; game < 20; ++game) {
            auto record = std::make_shared<GameRecord>();
            for (int i = 0; i < 200; ++i)
                record->stats->winsData << play(90, PlayRecord::STATUS_ON_SERVER);
            ann->gameData.insert(QStringLiteral("game%1").arg(game), record);
        }
        auto counted = std::make_shared<GameRecord>();
        // The list holds the same object the fixture points to, so setting its moves alters the
        // store's content in place without any call to the store.
        counted->stats->winsData << counter;
        ann->gameData.insert(QStringLiteral("counted"), counted);
        store->addPlayer(ann);
        store->setCurrentPlayer(ann);
    }

    // The counter's moves in a store's text; -1 when the text holds none.
    static int countIn(const QByteArray &text)
    {
        // Text that is empty or not valid JSON becomes an empty list of players. Every further
        // lookup then gives an undefined value, which is not an array, so the result is -1 and no
        // step needs a check of its own.
        const QJsonArray players = QJsonDocument::fromJson(text).object().value(QStringLiteral("players")).toArray();
        const QJsonValue plays = players.at(0)[QStringLiteral("gameData")][QStringLiteral("counted")]
                                           [QStringLiteral("stats")][QStringLiteral("winsData")];
        return plays.isArray() ? plays[0][QStringLiteral("moves")].toInt() : -1;
    }

    // The folder is a member of the base class and already exists when this path is taken from it.
    std::unique_ptr<LocalStore> store = std::make_unique<LocalStore>(SharedObject::STORE_NAME, folder.path());
    std::shared_ptr<PlayRecord> counter = play(0, PlayRecord::STATUS_ON_SERVER);
};

TEST_F(LongPlayStoreTest, TheFileOnlyGoesForwardAndEndsAtTheLastStateHandedOver)
{
    // A reader beside the writer notes the state of every file it finds.
    std::atomic<bool> stop = false;
    // Written by the reader thread alone and looked at after join(), so it needs no lock. The stop
    // flag is used by both threads at once and is therefore atomic.
    std::vector<int> seen;
    std::thread reader([&] {
        while (!stop) {
            // Notes a state when it differs from the last one noted: finding 1, 1, 4, 4, 9 gives
            // 1, 4, 9. A moment without a readable file counts as -1 and is passed over.
            if (const int count = countIn(readFile(path())); count >= 0 && (seen.empty() || seen.back() != count))
                seen.push_back(count);
        }
    });
    // Hands over thirty states without waiting between them. The reader may miss some, which is
    // fine, since what is checked is their order and the last one.
    for (int state = 1; state <= 30; ++state) {
        counter->moves = state;
        ASSERT_TRUE(store->flush());
    }
    ASSERT_TRUE(store->waitForWrites());
    // The flag has to be set before join(), as the reader loops until it sees it.
    stop = true;
    reader.join();

    EXPECT_EQ(countIn(readFile(path())), 30) << "the last state handed over wins";
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "never an older state after a newer one";
}

TEST_F(LongPlayStoreTest, WhatIsWrittenIsTheStoreAsItWasHandedOverAndAStoreThatGoesWaitsForIt)
{
    counter->moves = 1;
    store->flush();
    // Changed in place the moment after, unannounced: not what the writer was handed.
    counter->moves = 2;
    // The writer must work from a snapshot taken in flush(). If it read the live records instead,
    // the 2 set above could end up in the file.
    ASSERT_TRUE(store->waitForWrites());
    EXPECT_EQ(countIn(readFile(path())), 1);

    counter->moves = 3;
    store->flush();
    store.reset(); // as the program closes, right after its last change
    // There is no waitForWrites() in this half: the store's destruction has to do the waiting, or
    // the file would still hold 1.
    EXPECT_EQ(countIn(readFile(path())), 3);
}

TEST_F(LocalStoreTest, AFailedWriteSaysSo)
{
    // A plain file stands where the store's folder should be, so no file can be created beneath it
    // and every write fails. Opening finds nothing there and reports a new store, not an error.
    const QString notAFolder = QDir(folder.path()).filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LocalStore store(SharedObject::STORE_NAME, notAFolder);
    EXPECT_EQ(store.open(), LocalStore::Opened::New);
    QStringList told;
    // Set before the first write, so its failure has somewhere to go.
    store.writeFailed = [&told](const QString &reason) { told << reason; };
    store.setPlayers({});
    EXPECT_TRUE(store.flush()) << "handed to the writer";
    EXPECT_FALSE(store.waitForWrites());
    EXPECT_TRUE(told.isEmpty()) << "told on the interface thread, never within the writer's turn";
    // The message waits in the event queue of this thread and is delivered here. That is why the
    // list was still empty after waitForWrites() had returned false.
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told[0].isEmpty()) << "with the reason";

    // Every later write tries again, and says so again.
    store.setLogMeInAutomatically(true);
    store.flush();
    EXPECT_FALSE(store.waitForWrites());
    QCoreApplication::processEvents();
    // Two in total, so the second failure is told once and the first is not told again.
    EXPECT_EQ(told.size(), 2);
}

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
    // Starts with the right method but has no usable rounds, salt or hash. It must be refused
    // without a match, as must an empty password against an empty stored one.
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("x"), PasswordHash::METHOD + QStringLiteral("$nope$$")));
    EXPECT_FALSE(PasswordHash::matches(QString(), QString())) << "the guest has no password";
}

TEST(PasswordHashTest, TheProgramsOwnRoundsAreAtLeast600000AndVerify)
{
    EXPECT_GE(PasswordHash::ROUNDS, 600000);
    // The number of rounds is a setting shared by the whole test program. It is saved here and put
    // back after one hash, or every later test would hash at full cost.
    const int testRounds = PasswordHash::rounds();
    PasswordHash::setRoundsForTests(PasswordHash::ROUNDS);
    const QString stored = PasswordHash::make(QStringLiteral("Secret1"));
    // Put back before the check on purpose: matching has to take the rounds from the stored text,
    // and using the current setting would fail.
    PasswordHash::setRoundsForTests(testRounds);
    EXPECT_EQ(PasswordHash::roundsOf(stored), PasswordHash::ROUNDS) << "the rounds travel with the hash";
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("Secret1"), stored));
}

TEST(PasswordHashTest, AHashOfFewerRoundsFromAnEarlierVersionStillVerifies)
{
    const int testRounds = PasswordHash::rounds();
    // The reverse of the test before: a hash made with 100 rounds has to be verified with 100,
    // whatever the setting is by then.
    PasswordHash::setRoundsForTests(100);
    const QString older = PasswordHash::make(QStringLiteral("Secret1"));
    PasswordHash::setRoundsForTests(testRounds);
    EXPECT_EQ(PasswordHash::roundsOf(older), 100);
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("Secret1"), older));
    // Zero means "not a usable hash". Clear text gives it, and so does text in the right form that
    // claims 0 rounds.
    EXPECT_EQ(PasswordHash::roundsOf(QStringLiteral("plain")), 0);
    EXPECT_EQ(PasswordHash::roundsOf(PasswordHash::METHOD + QStringLiteral("$0$c2FsdA==$aGFzaA==")), 0);
}

TEST(PasswordHasherTest, HandsItsResultsBackLaterAndDropsThoseItWasToldTo)
{
    PasswordHasher hasher;
    QString made;
    hasher.make(QStringLiteral("Secret1"), [&made](const QString &hash) { made = hash; });
    EXPECT_TRUE(made.isEmpty()) << "never within the call: the work is another thread's";
    EXPECT_TRUE(hasher.isRunning());
    // Runs the event loop until the hasher is done or 5 seconds have passed. Without it the result
    // could not be delivered to this thread. Once isRunning() is false the callback has been
    // called, since the result is read straight after.
    ASSERT_TRUE(QTest::qWaitFor([&hasher] { return !hasher.isRunning(); }, 5000));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("Secret1"), made));

    std::optional<bool> checked;
    hasher.check(QStringLiteral("Secret1"), made, [&checked](bool matches) { checked = matches; });
    ASSERT_TRUE(QTest::qWaitFor([&checked] { return checked.has_value(); }, 5000));
    EXPECT_TRUE(*checked);

    // Clears the earlier answer, so that a value found at the end can come only from the cancelled
    // check.
    checked.reset();
    hasher.check(QStringLiteral("Secret1"), made, [&checked](bool matches) { checked = matches; });
    hasher.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&hasher] { return !hasher.isRunning(); }, 5000));
    // Gives a result that was already queued a last chance to arrive before the test says that
    // none did.
    QCoreApplication::processEvents();
    EXPECT_FALSE(checked.has_value()) << "cancelled";

    bool called = false;
    {
        // Goes out of scope while its work may still be running. The flag is declared outside the
        // block, so a late callback would be noticed in the 100 ms of event handling that follow.
        PasswordHasher gone;
        gone.make(QStringLiteral("x"), [&called](const QString &) { called = true; });
    }
    QTest::qWait(100);
    EXPECT_FALSE(called) << "a hasher that went takes its results with it";
}

TEST_F(LocalStoreTest, AClearTextPasswordOfAnEarlierVersionIsHashedAsTheStoreIsRead)
{
    // One player for each course: ann's clear text is hashed, bob's is replaced while hashing
    // runs, and cy has nothing to hash.
    writeFile(R"({"format":1,"players":[{"name":"ann","password":"plain1"},{"name":"bob","password":"plain2"},
        {"name":"cy","password":""}],"currentPlayerIndex":0})");
    LocalStore store(SharedObject::STORE_NAME, folder.path());
    ASSERT_EQ(store.open(), LocalStore::Opened::Read);
    EXPECT_TRUE(store.hashing()) << "off the interface thread";
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("plain1"), store.players()[0]->password)) << "usable meanwhile";
    // A login while the old password is being hashed: the new one wins.
    store.setPassword(store.players()[1], QStringLiteral("newer2"));
    // The background result for bob's old password may arrive after setPassword(). It has to be
    // discarded, or "plain2" would match again.
    ASSERT_TRUE(QTest::qWaitFor([&store] { return !store.hashing(); }, 5000));

    const PlayerRecords &players = store.players();
    EXPECT_TRUE(PasswordHash::isHash(players[0]->password));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("plain1"), players[0]->password));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("newer2"), players[1]->password));
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("plain2"), players[1]->password));
    EXPECT_TRUE(players[2]->password.isEmpty()) << "no password: nothing to hash";
    // No flush() and no advance of the timers comes before this, so the write was started by the
    // end of the hashing itself.
    ASSERT_TRUE(store.waitForWrites());
    const QByteArray onDisk = readFile(path());
    EXPECT_FALSE(onDisk.contains("plain1")) << "written at once, without the clear text";
    EXPECT_FALSE(onDisk.contains("plain2"));
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("plain1"), reopen()->players()[0]->password));
}

TEST(LocalStoreKillTest, APlayThatEndedTheMomentBeforeAKillIsInTheStore)
{
    // Pairs an ending, as passed to the child process, with the statuses expected in the two lists
    // of its game. An empty list means that no play may be there.
    const struct
    {
        QString ending;
        QStringList wins;
        QStringList losses;
    } cases[] = {
        {KilledPlay::WON, {"n"}, {}},
        // A loss the table found stays in progress until it is undone or given up; the next set-up counts it.
        {KilledPlay::LOST, {}, {"p"}},
        {KilledPlay::GIVEN_UP, {}, {"n"}},
    };
    // The child is declared after the folder and so is destroyed before it, which keeps the folder
    // in place as long as the process may use it.
    struct Run
    {
        QTemporaryDir folder;
        std::unique_ptr<KilledPlay::Child> child;
    };
    // Held by pointer, so a growing vector moves the pointers and leaves the folders and processes
    // where they are.
    std::vector<std::unique_ptr<Run>> runs;
    // The three run side by side: each is killed 50 ms after it says its play ended.
    for (const auto &c : cases) {
        auto run = std::make_unique<Run>();
        ASSERT_TRUE(KilledPlay::writeStartingStore(run->folder.path()));
        run->child = std::make_unique<KilledPlay::Child>(run->folder.path(), c.ending);
        runs.push_back(std::move(run));
    }
    // Runs were added in the order of the cases, so one index serves both.
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].ending.toStdString());
        KilledPlay::Child &child = *runs[i]->child;
        ASSERT_TRUE(child.process.waitForStarted(10000));
        ASSERT_TRUE(child.waitForLine(KilledPlay::ENDED)) << child.output.toStdString();
        child.killOnceWritten();
        // The child reports its move count along with the ending, and this number is compared with
        // the play found in the store. Text that is no number would give 0.
        const int moves = child.lineAfter(KilledPlay::ENDED).toInt();
        EXPECT_EQ(child.process.exitStatus(), QProcess::CrashExit) << "killed, not ended by itself";

        LocalStore store(SharedObject::STORE_NAME, runs[i]->folder.path());
        // Read and not Repaired: the kill must not leave a half-written file behind.
        ASSERT_EQ(store.open(), LocalStore::Opened::Read) << store.readError().toStdString();
        ASSERT_EQ(store.players().size(), 1);
        const std::shared_ptr<GameRecord> klondike = store.players()[0]->gameData.value(QStringLiteral("klondikeDeal1"));
        ASSERT_TRUE(klondike) << "the play is in the store";
        // All statuses are collected and compared as whole lists, so a play counted twice or put
        // in the wrong list fails as well as a missing one.
        QStringList wins, losses;
        for (const auto &play : std::as_const(klondike->stats->winsData))
            wins << play->status;
        for (const auto &play : std::as_const(klondike->stats->lossesData))
            losses << play->status;
        EXPECT_EQ(wins, cases[i].wins);
        EXPECT_EQ(losses, cases[i].losses);
        // Takes the list in which this case expects its play: the wins for a won game, the losses
        // for the other two. It is a reference to the stored list, not a copy.
        const PlayRecords &played = cases[i].wins.isEmpty() ? klondike->stats->lossesData : klondike->stats->winsData;
        ASSERT_FALSE(played.isEmpty());
        EXPECT_EQ(played[0]->moves, moves) << "with its counts as they were at its end";
    }
}

} // namespace
