#pragma once

#include "SharedObject.h"

#include <QByteArray>

#include <functional>
#include <memory>

class Timer;

// The local store kept on the device: one JSON document (StoreDocument) named
// after the store in the application's data folder. Changes are written
// together soon after they happen, and always atomically, so a crash or a
// killed process leaves either the old file or the new one, never half of one.
// A file that cannot be read is moved aside, never overwritten.
class LocalStore : public SharedObject
{
public:
    // Changes within this many milliseconds go into one write.
    static constexpr int WRITE_DELAY = 500;

    enum class Opened {
        New,             // there was no file
        Read,
        Unreadable,      // moved aside to backupPath(); the store starts new
        WrittenByNewer,  // likewise
    };

    explicit LocalStore(const QString &name = STORE_NAME, const QString &directory = defaultDirectory());
    ~LocalStore() override;

    static QString defaultDirectory();
    QString filePath() const { return m_filePath; }

    // Reads the file once, at start-up.
    Opened open();
    // Where a file that could not be read was put; empty when it could not be
    // moved, and then nothing is ever written over it.
    QString backupPath() const { return m_backupPath; }
    // Why the file could not be read.
    QString readError() const { return m_readError; }
    bool isWritable() const { return m_writable; }

    // Told once each time a write fails (the device is full, the folder cannot be written).
    std::function<void(const QString &reason)> writeFailed;

    void changed() override;
    bool writePending() const;
    // Writes at once what differs from the file; false when the write failed.
    bool flush() override;

private:
    QString backupName() const;
    bool keepAside();

    QString m_filePath;
    QString m_backupPath;
    QString m_readError;
    bool m_writable = true;
    bool m_opening = false;
    QByteArray m_written;
    std::unique_ptr<Timer> m_writeTimer;
};
