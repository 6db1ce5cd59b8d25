#include "store/SingleInstance.h"

#include "library/records/SharedObject.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <algorithm>

namespace {
// The one request a later start makes, and the running program's answer.
const QByteArray SHOW = QByteArrayLiteral("show\n");
const QByteArray SHOWN = QByteArrayLiteral("shown\n");
// Between two tries while the program holding the lock has no socket yet.
constexpr int RETRY_INTERVAL = 50;

int remaining(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}
} // namespace

SingleInstance::SingleInstance(const QString &storeDirectory, QObject *parent)
    : QObject(parent), m_directory(storeDirectory), m_lock(std::make_unique<QLockFile>(lockPath()))
{
    // Held for the whole run: only a lock whose program is gone is stale, never an old one.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so that a start that finds no lock finds no socket either.
    delete m_server;
}

QString SingleInstance::lockPath() const
{
    return QDir(m_directory).filePath(SharedObject::STORE_NAME + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath() const
{
    return QDir(m_directory).filePath(SharedObject::STORE_NAME + QStringLiteral(".socket"));
}

QString SingleInstance::notAnsweringMessage() const
{
    return QStringLiteral("Velmora Patience is already running, but it does not answer. Close it (or end it, if it "
                          "has stopped responding) and start the program again; if it is no longer running, delete "
                          "%1 first.")
        .arg(QDir::toNativeSeparators(lockPath()));
}

SingleInstance::Start SingleInstance::start()
{
    QDir().mkpath(m_directory);
    const QDeadlineTimer deadline(ANSWER_TIME_LIMIT);
    bool ownerUnknown = false;
    for (;;) {
        if (m_lock->tryLock()) {
            listen();
            return Start::First;
        }
        // A folder that cannot hold a lock cannot hold the store either, and the store says so when it saves.
        if (m_lock->error() != QLockFile::LockFailedError)
            return Start::First;
        if (askToShow(deadline))
            return Start::Shown;
        if (deadline.hasExpired())
            return Start::NotAnswering;
        // A lock file that names no program was cut short as its program made it (killed at that moment, or
        // the disk full); seen so twice, it is not one being written now.
        qint64 pid = 0;
        QString host, application;
        const bool unknown = !m_lock->getLockInfo(&pid, &host, &application);
        if (unknown && ownerUnknown)
            m_lock->removeStaleLockFile();
        ownerUnknown = unknown;
        QThread::msleep(RETRY_INTERVAL);
    }
}

bool SingleInstance::askToShow(const QDeadlineTimer &deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(remaining(deadline)))
        return false;
    socket.write(SHOW);
    if (!socket.waitForBytesWritten(remaining(deadline)))
        return false;
    QByteArray answer;
    while (answer.size() < SHOWN.size() && socket.waitForReadyRead(remaining(deadline)))
        answer += socket.read(SHOWN.size() - answer.size());
    return answer == SHOWN;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer;
    // Only this user may ask: the socket is made where no one else can reach it, then put in place.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket still there was left by a program that was killed: the lock is ours now.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        // The store is still safe; a later start finds no answer and says so.
        qWarning("The program cannot be asked to show itself: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            onConnection(socket);
    });
}

void SingleInstance::onConnection(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() < SHOW.size())
            return;
        // The one request understood; anything else only ends the connection.
        const bool show = socket->read(SHOW.size()) == SHOW;
        if (show) {
            // Answered before the window is raised, so that the asker is not kept waiting.
            socket->write(SHOWN);
            socket->flush();
        }
        socket->disconnectFromServer();
        if (show)
            emit showRequested();
    });
}
