/*
 * Keeps the shared store in a JSON file. open() fills the store from it, setting a damaged or
 * newer file aside first. After that, changed() starts a short timer whose end calls flush(), and
 * flush() gives the writer a private snapshot, so the live records are not touched by the writing.
 * Password hashes arrive later through callbacks, which store the hash and flush. If the old file
 * could not be kept aside, m_writable goes false and nothing more is written.
 */
#include "store/LocalStore.h"

#include "library/utils/Timer.h"
#include "store/PasswordHash.h"
#include "store/PasswordHasher.h"
#include "store/StoreDocument.h"
#include "store/StoreWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

LocalStore::LocalStore(const QString &name, const QString &directory)
    : SharedObject(name),
      m_filePath(QDir(directory).filePath(name + QStringLiteral(".json"))),
      m_writer(std::make_unique<StoreWriter>(m_filePath)),
      m_writeTimer(std::make_unique<Timer>(WRITE_DELAY, 1)),
      m_hasher(std::make_unique<PasswordHasher>())
{
    QObject::connect(m_writeTimer.get(), &Timer::timerComplete, m_writeTimer.get(), [this] { flush(); });
    // writeFailed is looked up when a write fails, so it may be set after construction or left
    // empty.
    m_writer->failed = [this](const QString &reason) {
        if (writeFailed)
            writeFailed(reason);
    };
}

// The writer, which goes after the timer and the hasher, waits for the last write.
LocalStore::~LocalStore()
{
    if (writePending())
        flush();
}

QString LocalStore::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

LocalStore::Opened LocalStore::open()
{
    QFile file(m_filePath);
    if (!file.exists())
        return Opened::New;
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    // Covers both a failed open and a failed read, so that half-read text never reaches the
    // parser.
    if (file.error() != QFileDevice::NoError) {
        m_readError = file.errorString();
        keepAside(true);
        return Opened::Unreadable;
    }
    // Filling the store can call changed(); the flag keeps that from starting a write of what was
    // just read.
    m_opening = true;
    const StoreDocument::Result result = StoreDocument::read(text, *this, &m_readError, &m_droppedParts);
    m_opening = false;
    switch (result) {
    case StoreDocument::Result::Read:
        // Gives the writer the file's text to compare with, so an unchanged store need not be
        // written again.
        m_writer->setWritten(text);
        hashClearTextPasswords();
        return Opened::Read;
    // The file is copied, not moved, so a usable one stays in place until the next write. The
    // writer is not given its text, as the store no longer matches it.
    case StoreDocument::Result::Repaired:
        // What was left out stays in the copy; the store in use is written over the file.
        keepAside(false);
        hashClearTextPasswords();
        return Opened::Repaired;
    case StoreDocument::Result::WrittenByNewer:
        keepAside(true);
        return Opened::WrittenByNewer;
    case StoreDocument::Result::Unreadable:
        break;
    }
    keepAside(true);
    return Opened::Unreadable;
}

QString LocalStore::backupName() const
{
    const QFileInfo info(m_filePath);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-")
                                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The time goes down to the second, so two backups can want the same name; the later ones end
    // in -2, -3 and so on, and no backup is overwritten.
    QString candidate = stem + QStringLiteral(".json");
    for (int n = 2; QFile::exists(candidate); ++n)
        candidate = stem + QStringLiteral("-%1.json").arg(n);
    return candidate;
}

// Moves or copies the file to a free backup name. m_backupPath is set on success alone, so an
// empty path tells the caller that it failed.
bool LocalStore::keepAside(bool move)
{
    const QString backup = backupName();
    if (move ? QFile::rename(m_filePath, backup) : QFile::copy(m_filePath, backup)) {
        m_backupPath = backup;
        return true;
    }
    // Left where it is, the file must not be replaced by the new store.
    m_writable = false;
    return false;
}

// Goes through setPassword(), so the clear text stays in the record until its hash is ready. Empty
// passwords and existing hashes are left as they are.
void LocalStore::hashClearTextPasswords()
{
    for (const std::shared_ptr<PlayerRecord> &player : players()) {
        if (!player->password.isEmpty() && !PasswordHash::isHash(player->password))
            setPassword(player, player->password);
    }
}

void LocalStore::setPassword(const std::shared_ptr<PlayerRecord> &player, const QString &password)
{
    // Numbers tell a late result from the current one. If jobs 4 and 5 run for one player, the map
    // holds 5, so the result of 4 is dropped whichever ends first. Numbers start at 1, so the 0
    // that a missing entry yields matches no job.
    const quint64 job = ++m_lastPasswordJob;
    m_passwordJobs.insert(player.get(), job);
    // The callback holds the player's shared pointer, which keeps the record alive and its address
    // valid as a key.
    m_hasher->make(password, [this, player, job](const QString &hash) {
        if (m_passwordJobs.value(player.get()) != job)
            return;
        m_passwordJobs.remove(player.get());
        player->password = hash;
        flush();
    });
}

bool LocalStore::hashing() const
{
    return m_hasher->isRunning();
}

void LocalStore::changed()
{
    // A running timer is not restarted: changes at 0, 200 and 400 ms go into one write at 500, and
    // a steady stream of changes cannot put it off.
    if (!m_opening && m_writable && !m_writeTimer->running())
        m_writeTimer->start();
}

bool LocalStore::writePending() const
{
    return m_writeTimer->running();
}

bool LocalStore::flush()
{
    // Stopped first, since this write includes the changes the timer was waiting to save.
    m_writeTimer->reset();
    if (!m_writable)
        return false;
    m_writer->write(snapshot());
    return true;
}

bool LocalStore::waitForWrites()
{
    return m_writer->waitForWrites();
}

// Copies each record, so later changes to the live store cannot reach the writer's thread. Parts
// that were never set stay unset in the copy.
std::unique_ptr<SharedObject> LocalStore::snapshot() const
{
    auto copy = std::make_unique<SharedObject>(name());
    PlayerRecords players;
    players.reserve(this->players().size());
    for (const std::shared_ptr<PlayerRecord> &player : this->players())
        players << player->copy();
    if (hasPlayers())
        copy->setPlayers(players);
    if (const std::shared_ptr<PlayerRecord> current = currentPlayer()) {
        // The current player stays the very record in players, as the text says it.
        const qsizetype index = this->players().indexOf(current);
        // If the current player is third in the list, the copy's third record is used. One outside
        // the list gets a copy of its own.
        copy->setCurrentPlayer(index >= 0 ? players[index] : current->copy());
    }
    if (hasLogMeInAutomatically())
        copy->setLogMeInAutomatically(logMeInAutomatically());
    return copy;
}
