#pragma once

#include "library/records/SharedObject.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class PasswordHasher;
class StoreWriter;
class Timer;

// The local store kept on the device: one JSON document (StoreDocument) named
// after the store in the application's data folder. Changes that can be made
// again (a setting, a favourite, a running clock) are written together soon
// after they happen; flush() writes at once, as every play that begins or ends
// does. The interface thread only takes a snapshot of the store: its writer
// (StoreWriter) makes the text and saves it on a thread of its own, in order,
// and the store waits for the last write when it goes. Every write is atomic,
// so a crash or a killed process leaves either the old file or the new one,
// never half of one. A file that cannot be read, or only in part, is kept
// aside as it was, never overwritten.
//
// Passwords are kept only as hashes: a clear-text one of an earlier version is
// replaced when the file is read, off the interface thread like every hash.
class LocalStore : public SharedObject
{
public:
    // Changes within this many milliseconds go into one write.
    static constexpr int WRITE_DELAY = 500;

    enum class Opened {
        New,             // there was no file
        Read,
        Repaired,        // read but for droppedParts(); the file as it was kept at backupPath()
        Unreadable,      // moved aside to backupPath(); the store starts new
        WrittenByNewer,  // likewise
    };

    explicit LocalStore(const QString &name = STORE_NAME, const QString &directory = defaultDirectory());
    ~LocalStore() override;

    static QString defaultDirectory();
    QString filePath() const { return m_filePath; }

    // Reads the file once, at start-up.
    Opened open();
    // Where a file that could not be read, or only in part, was put; empty
    // when it could not be kept aside, and then nothing is ever written over it.
    QString backupPath() const { return m_backupPath; }
    // Why the file could not be read.
    QString readError() const { return m_readError; }
    // What a file read in part left out, each in plain words.
    QStringList droppedParts() const { return m_droppedParts; }
    bool isWritable() const { return m_writable; }

    // Told once each time a write fails (the device is full, the folder cannot be
    // written), on the interface thread, soon after the write.
    std::function<void(const QString &reason)> writeFailed;

    void changed() override;
    bool writePending() const;
    // Hands the store as it is now to the writer, which writes what differs
    // from the file at once; false when the store is never written (its file
    // could not be kept aside).
    bool flush() override;
    // Until every write handed over is on the device; false when the last one failed.
    bool waitForWrites();
    // A copy of the whole store, which nothing else holds: what the writer writes.
    std::unique_ptr<SharedObject> snapshot() const;

    // The player's password becomes the hash of this one once it is made, and
    // is written then; until that moment the record keeps the one it had. A
    // later call for the same player wins over an earlier one still running.
    void setPassword(const std::shared_ptr<PlayerRecord> &player, const QString &password);
    // Hashes are still being made.
    bool hashing() const;

private:
    QString backupName() const;
    bool keepAside(bool move);
    void hashClearTextPasswords();

    QString m_filePath;
    QString m_backupPath;
    QString m_readError;
    QStringList m_droppedParts;
    bool m_writable = true;
    bool m_opening = false;
    std::unique_ptr<StoreWriter> m_writer;
    std::unique_ptr<Timer> m_writeTimer;
    std::unique_ptr<PasswordHasher> m_hasher;
    // The latest password job of each player.
    QHash<const PlayerRecord *, quint64> m_passwordJobs;
    quint64 m_lastPasswordJob = 0;
};
