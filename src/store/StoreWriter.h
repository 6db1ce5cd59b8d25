#pragma once

#include "library/records/SharedObject.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Turns snapshots of the local store into their text (StoreDocument) and
// saves them to the store's file on a thread of its own, so the window never
// waits for a write. Snapshots are written in the order they were handed
// over; one still waiting when a newer one comes gives way to it, so the file
// only ever goes forward to the latest state. Each save is atomic
// (QSaveFile): a crash or a kill leaves the old file or the new one.
class StoreWriter
{
public:
    static constexpr char THREAD_NAME[] = "StoreWriter";

    explicit StoreWriter(const QString &filePath);
    // Waits for the last write.
    ~StoreWriter();
    StoreWriter(const StoreWriter &) = delete;
    StoreWriter &operator=(const StoreWriter &) = delete;

    // The text the file holds now: a snapshot with the same text is not written again.
    void setWritten(const QByteArray &text);
    // The snapshot is the writer's from here on; it is written as soon as the writer is free.
    void write(std::unique_ptr<const SharedObject> snapshot);
    // Until every snapshot handed over is on the device, or has failed; false when the last write failed.
    bool waitForWrites();

    // Told on the thread that made the writer, in a later turn of its event loop, each time a write fails.
    std::function<void(const QString &reason)> failed;

private:
    void run();
    bool save(const QByteArray &text, QString *failure) const;

    const QString m_filePath;
    // Lives on the thread that made the writer: failures are told through it.
    QObject m_teller;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Everything below the mutex is guarded by it.
    std::unique_ptr<const SharedObject> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    bool m_lastWritten = true;
    QByteArray m_written;

    // Last: it starts once everything it uses is made.
    std::thread m_thread;
};
