/*
 * Passes snapshots from the calling thread to one writer thread through a single slot guarded by a
 * mutex. run() empties the slot, turns the snapshot into text and saves it with the lock released,
 * then takes the lock again to record the outcome and wake waitForWrites(). The destructor raises
 * a flag and joins, so a snapshot still in the slot is handled before the thread ends.
 */
#include "store/StoreWriter.h"

#include "store/StoreDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef __linux__
#include <pthread.h>
#endif

StoreWriter::StoreWriter(const QString &filePath) : m_filePath(filePath), m_thread([this] { run(); })
{
}

StoreWriter::~StoreWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void StoreWriter::setWritten(const QByteArray &text)
{
    std::lock_guard lock(m_mutex);
    m_written = text;
}

void StoreWriter::write(std::unique_ptr<const SharedObject> snapshot)
{
    std::unique_ptr<const SharedObject> overtaken;
    {
        std::lock_guard lock(m_mutex);
        // Dropped outside the lock: the writer need not wait for it.
        overtaken = std::exchange(m_waiting, std::move(snapshot));
    }
    m_wake.notify_one();
}

bool StoreWriter::waitForWrites()
{
    std::unique_lock lock(m_mutex);
    // Both are needed: run() empties the slot before it saves, so an empty slot alone can mean a
    // save under way.
    m_done.wait(lock, [this] { return !m_waiting && !m_writing; });
    return m_lastWritten;
}

void StoreWriter::run()
{
#ifdef __linux__
    // Named, so that a profile, or the frame benchmark, tells its work from the window's.
    pthread_setname_np(pthread_self(), THREAD_NAME);
#endif
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Stopping, the writer still writes what waits: a closing program keeps its last state.
        m_wake.wait(lock, [this] { return m_waiting || m_stopping; });
        if (!m_waiting)
            return;
        std::unique_ptr<const SharedObject> snapshot = std::move(m_waiting);
        const QByteArray previous = m_written;
        m_writing = true;
        lock.unlock();

        const QByteArray text = StoreDocument::write(*snapshot);
        snapshot.reset();
        QString failure;
        // Unchanged text counts as written without touching the file. After a failed save
        // m_written keeps its old value, so the same text is tried again with the next snapshot.
        const bool written = text == previous || save(text, &failure);

        lock.lock();
        m_writing = false;
        m_lastWritten = written;
        if (written)
            m_written = text;
        else
            QMetaObject::invokeMethod(&m_teller, [this, failure] {
                if (failed)
                    failed(failure);
            }, Qt::QueuedConnection);
        m_done.notify_all();
    }
}

bool StoreWriter::save(const QByteArray &text, QString *failure) const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    *failure = file.errorString();
    return false;
}
