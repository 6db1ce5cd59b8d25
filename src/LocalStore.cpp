/*
 * Loads the store from its file at start-up and writes later changes back in batches. A change
 * starts a timer whose end calls flush, which serialises the whole store and compares it with the
 * text last read or written. Failed reads go through keepAside, which either frees the file's name
 * for a new store or turns writing off.
 */
#include "LocalStore.h"

#include "StoreDocument.h"
#include "library/utils/Timer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

LocalStore::LocalStore(const QString &name, const QString &directory)
    : SharedObject(name),
      m_filePath(QDir(directory).filePath(name + QStringLiteral(".json"))),
      m_writeTimer(std::make_unique<Timer>(WRITE_DELAY, 1))
{
    QObject::connect(m_writeTimer.get(), &Timer::timerComplete, m_writeTimer.get(), [this] { flush(); });
}

LocalStore::~LocalStore()
{
    // A change still waiting for the timer would otherwise be lost.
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
    // Catches both a failed open and a read that broke off, so partial text is never parsed.
    if (file.error() != QFileDevice::NoError) {
        m_readError = file.errorString();
    } else {
        // Filling the store may report changes; the flag keeps changed() from scheduling a write
        // of what was just read.
        m_opening = true;
        const StoreDocument::Result result = StoreDocument::read(text, *this, &m_readError);
        m_opening = false;
        if (result == StoreDocument::Result::Read) {
            m_written = text;
            return Opened::Read;
        }
        if (result == StoreDocument::Result::WrittenByNewer) {
            keepAside();
            return Opened::WrittenByNewer;
        }
    }
    keepAside();
    return Opened::Unreadable;
}

QString LocalStore::backupName() const
{
    const QFileInfo info(m_filePath);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-")
                                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString candidate = stem + QStringLiteral(".json");
    // Two backups within one second share a stem, so the second gets -2, the next -3.
    // QFile::rename refuses an existing target.
    for (int n = 2; QFile::exists(candidate); ++n)
        candidate = stem + QStringLiteral("-%1.json").arg(n);
    return candidate;
}

bool LocalStore::keepAside()
{
    const QString backup = backupName();
    if (QFile::rename(m_filePath, backup)) {
        m_backupPath = backup;
        return true;
    }
    // Left where it is, the file must not be replaced by the new store.
    m_writable = false;
    return false;
}

void LocalStore::changed()
{
    // A running timer is not restarted: changes at 0, 200 and 450 ms share the write due at 500,
    // and steady changes cannot postpone it.
    if (!m_opening && m_writable && !m_writeTimer->running())
        m_writeTimer->start();
}

bool LocalStore::writePending() const
{
    return m_writeTimer->running();
}

bool LocalStore::flush()
{
    m_writeTimer->reset();
    if (!m_writable)
        return false;
    const QByteArray text = StoreDocument::write(*this);
    if (text == m_written)
        return true;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    // Until commit succeeds the old file stays in place; a failure before it discards the
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (writeFailed)
            writeFailed(file.errorString());
        return false;
    }
    // Set only after a successful commit, so a failed text still counts as different at the next
    // flush.
    m_written = text;
    return true;
}
