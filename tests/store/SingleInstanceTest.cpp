/*
 * Checks that a store folder is held by one program at a time, and that a later start on it either
 * hands over to the holder or reports that it gets no reply. The first three tests run child
 * processes and go forward by waiting for lines in their output, then look at what is left on
 * disk: losses, lock, socket and file names. The last two hold SingleInstance objects in the test
 * process itself, so there the lock carries the test's own process ID and requests are served only
 * while its event loop runs.
 */
#include "store/LocalStore.h"
#include "store/SingleInstance.h"
#include "support/KilledPlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty; the test does not stop here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The statuses of the store's Klondike losses, read as the next start reads them.
QStringList lossesInStore(const QString &folder)
{
    // The result is always a list that can be compared with the expected statuses. A store that
    // does not open as Read, or does not hold exactly one player, gives a marker text, so the
    // failed comparison shows the reason. A player without the Klondike record gives an empty
    // list.
    LocalStore store(SharedObject::STORE_NAME, folder);
    if (store.open() != LocalStore::Opened::Read || store.players().size() != 1)
        return {QStringLiteral("(unreadable)")};
    const std::shared_ptr<GameRecord> klondike = store.players()[0]->gameData.value(QStringLiteral("klondikeDeal1"));
    QStringList statuses;
    if (klondike) {
        for (const auto &play : std::as_const(klondike->stats->lossesData))
            statuses << play->status;
    }
    return statuses;
}

// Reads the process ID out of the lock file without trying to take the lock; the SingleInstance is
// built only to ask for the path. Without readable lock information the result stays 0, which
// matches no running program.
qint64 lockOwner(const QString &folder)
{
    qint64 pid = 0;
    QString host, application;
    QLockFile(SingleInstance(folder).lockPath()).getLockInfo(&pid, &host, &application);
    return pid;
}

TEST(SingleInstanceTest, ASecondStartOnTheFolderShowsTheFirstAndEndsAndTheFirstKeepsEveryPlay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(KilledPlay::writeStartingStore(folder.path()));
    // Waiting for the first play to end makes sure that this child is up and holding the folder
    // before the second one starts. Started together, either could become the holder.
    KilledPlay::Child first(folder.path(), KilledPlay::GIVEN_UP);
    ASSERT_TRUE(first.waitForLine(KilledPlay::ENDED)) << first.output.toStdString();

    KilledPlay::Child second(folder.path(), KilledPlay::GIVEN_UP);
    ASSERT_TRUE(second.process.waitForFinished(30000));
    // Nothing has waited for lines from this child, so its output is collected by hand once it has
    // finished.
    second.output += second.process.readAllStandardOutput();
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(second.output.trimmed(), KilledPlay::ALREADY_RUNNING) << "no window, no play of its own";

    ASSERT_TRUE(first.waitForLine(KilledPlay::SHOWN)) << "the running one was asked to show itself";
    // The first plays on after the second start, as a player at its window would.
    ASSERT_TRUE(first.waitForLine(KilledPlay::ENDED)) << first.output.toStdString();
    first.killOnceWritten();
    // One loss comes from the play before the second start and one from the play after it. A play
    // saved by the second program would make a third, and a holder that lost its store would leave
    // fewer.
    EXPECT_EQ(lossesInStore(folder.path()), (QStringList{"n", "n"})) << "both plays of the first";
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*-unreadable-*")}, QDir::Files).isEmpty());
}

TEST(SingleInstanceTest, TheLockOfAKilledProgramIsTakenOverByTheNextStart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(KilledPlay::writeStartingStore(folder.path()));
    {
        // The inner scope destroys this child before the next start, so only its files are left to
        // meet.
        KilledPlay::Child killed(folder.path(), KilledPlay::GIVEN_UP);
        ASSERT_TRUE(killed.waitForLine(KilledPlay::ENDED)) << killed.output.toStdString();
        killed.killOnceWritten();
    }
    SingleInstance paths(folder.path());
    // Both files have to survive the kill, or the next start would find a free folder and the
    // takeover would go untested.
    ASSERT_TRUE(QFile::exists(paths.lockPath())) << "left behind by the kill";
    ASSERT_TRUE(QFileInfo::exists(paths.socketPath()));

    KilledPlay::Child next(folder.path(), KilledPlay::GIVEN_UP);
    ASSERT_TRUE(next.waitForLine(KilledPlay::ENDED)) << next.output.toStdString();
    // The lock file still exists either way, so the process ID in it is what tells a takeover from
    // a leftover.
    EXPECT_EQ(lockOwner(folder.path()), next.process.processId());
    // Its socket, not the dead one's, answers the start after it.
    KilledPlay::Child after(folder.path(), KilledPlay::GIVEN_UP);
    ASSERT_TRUE(after.process.waitForFinished(30000));
    EXPECT_EQ(after.process.exitCode(), 0);
    EXPECT_TRUE(next.waitForLine(KilledPlay::SHOWN));
    ASSERT_TRUE(next.waitForLine(KilledPlay::ENDED));
    next.killOnceWritten();
    // One loss from the killed program and two from the next, one on each side of the third start.
    EXPECT_EQ(lossesInStore(folder.path()), (QStringList{"n", "n", "n"}));
}

TEST(SingleInstanceTest, AStartThatIsNotAnsweredSaysSoAndLeavesTheStoreAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(KilledPlay::writeStartingStore(folder.path()));
    const QString storePath = QDir(folder.path()).filePath(SharedObject::STORE_NAME + QStringLiteral(".json"));
    // Taken before the second start, to compare byte for byte afterwards.
    const QByteArray store = readFile(storePath);
    // This process holds the folder and, waiting on the child below, answers nothing: a hung program.
    SingleInstance hung(folder.path());
    ASSERT_EQ(hung.start(), SingleInstance::Start::First);

    KilledPlay::Child second(folder.path(), KilledPlay::GIVEN_UP);
    // waitForFinished blocks without running this thread's event loop, so a connection to the
    // socket of this process stays unserved. Processing events here would let the instance reply
    // and spoil the case.
    ASSERT_TRUE(second.process.waitForFinished(30000));
    second.output += second.process.readAllStandardOutput();
    EXPECT_EQ(second.process.exitCode(), 1);
    EXPECT_TRUE(second.output.startsWith(KilledPlay::NOT_ANSWERING)) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains("already running, but it does not answer"));
    EXPECT_EQ(readFile(storePath), store);
    // QDir::System is needed for the socket to be listed on Unix. The expected names are in the
    // order of QDir's default sorting by name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System),
              (QStringList{SharedObject::STORE_NAME + ".json", SharedObject::STORE_NAME + ".lock",
                           SharedObject::STORE_NAME + ".socket"}))
        << "nothing made beside it";
    EXPECT_EQ(lockOwner(folder.path()), QCoreApplication::applicationPid()) << "the lock stays the running one's";
}

TEST(SingleInstanceTest, AStartTakesTheFolderWhereNoRunningProgramHoldsIt)
{
    // The folder is made first because opening a file for writing does not create missing
    // directories, and each case begins without the store folder.
    const auto writeLock = [](const QString &folder, const QString &lockPath, const QByteArray &text) {
        QDir().mkpath(folder);
        QFile file(lockPath);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    };
    const struct
    {
        const char *what;
        // Leaves at the store folder's place what the start finds there.
        std::function<void(const QString &folder, const QString &lockPath)> before;
        // Whether the lock file names this process after the start. In the last case no lock file
        // can exist below a plain file, so lockOwner gives 0 and the comparison is false, although
        // start() still returns First.
        bool locked;
    } cases[] = {
        {"no folder yet", [](const QString &, const QString &) {}, true},
        // Cut short as its program made it.
        {"a lock file left empty", [&](const QString &folder, const QString &lock) { writeLock(folder, lock, ""); },
         true},
        {"a lock file that names no program",
         [&](const QString &folder, const QString &lock) { writeLock(folder, lock, "not a lock\n"); }, true},
        // The program runs, and its store says that it cannot save.
        {"a file where the folder should be",
         [](const QString &folder, const QString &) { QFile(folder).open(QIODevice::WriteOnly); }, false},
    };
    // Another folder's program runs meanwhile, as the tests run side by side.
    QTemporaryDir otherFolder;
    // It stays alive through all the cases, so they also show that the hold counts per folder:
    // were it shared between folders, each start below would find a program already running.
    SingleInstance other(otherFolder.path());
    ASSERT_EQ(other.start(), SingleInstance::Start::First);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir parent;
        const QString folder = QDir(parent.path()).filePath(QStringLiteral("store"));
        // Built before the case is set up, because the setup needs its lock path; start() has to
        // come after, to find what the setup left.
        SingleInstance instance(folder);
        c.before(folder, instance.lockPath());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(instance.start(), SingleInstance::Start::First);
        // A start that took the leftover for a running program and waited for its reply would use
        // up this limit.
        EXPECT_LT(clock.elapsed(), SingleInstance::ANSWER_TIME_LIMIT) << "no wait for an answer";
        EXPECT_EQ(lockOwner(folder) == QCoreApplication::applicationPid(), c.locked);
    }
}

TEST(SingleInstanceTest, OnlyItsOwnUserMayAskTheRunningProgramAndOnlyToShowItself)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path());
    ASSERT_EQ(running.start(), SingleInstance::Start::First);
    QSignalSpy shown(&running, &SingleInstance::showRequested);
    // Masks out the owner's bits, so the check holds whatever the owner may do and fails on a
    // single bit for group or others.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(running.socketPath()).permissions() & others, QFile::Permissions());

    // An unknown request gets an empty answer, a closed connection and no signal. "showme" begins
    // like the valid request, so matching by prefix would be caught.
    const struct
    {
        QByteArray request;
        QByteArray answer;
        int shows;
    } cases[] = {
        {"hello\n", "", 0},
        {"showme\n", "", 0},
        {"show\n", "shown\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        // One spy serves all the cases; clearing it makes the count belong to this request alone.
        shown.clear();
        QLocalSocket asker;
        asker.connectToServer(running.socketPath());
        ASSERT_TRUE(asker.waitForConnected(1000));
        asker.write(c.request);
        asker.flush();
        QByteArray answer;
        // The asker and the running instance share this thread, so the wait has to process events
        // for the request to be served. Each poll reads before it looks at the state, so bytes
        // that arrive together with the disconnect are still in the answer.
        EXPECT_TRUE(QTest::qWaitFor(
            [&asker, &answer] {
                answer += asker.readAll();
                return asker.state() == QLocalSocket::UnconnectedState;
            },
            2000))
            << "the program ends the connection";
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shown.size(), c.shows);
    }
}

} // namespace
