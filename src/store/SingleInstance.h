#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running program per store folder: two programs that each hold the
// whole store and write it whole would write over each other's plays. The
// program that starts first holds a lock file in the folder for as long as it
// runs, and listens on a local socket beside it that only its own user may
// reach; a later start on the same folder asks it to show its window and
// ends. A lock left by a program that was killed or crashed is taken over.
//
// The lock belongs to the program's start-up, not to each store object, so a
// process may open one folder's store more than once (the tests do).
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // How long a later start waits for the running program to answer.
    static constexpr int ANSWER_TIME_LIMIT = 3000;

    enum class Start {
        First,         // this program holds the store folder
        Shown,         // another program holds it and was asked to show itself
        NotAnswering,  // another program holds it and did not answer
    };

    explicit SingleInstance(const QString &storeDirectory, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or asks the program that holds it to show itself; at
    // most ANSWER_TIME_LIMIT when the other program does not answer.
    Start start();

    QString lockPath() const;
    QString socketPath() const;
    // What a start that was not answered tells the player.
    QString notAnsweringMessage() const;

signals:
    // A later start asked this program to bring its window to the front.
    void showRequested();

private:
    // True when the program holding the lock answered that it shows itself.
    bool askToShow(const QDeadlineTimer &deadline) const;
    void listen();
    void onConnection(QLocalSocket *socket);

    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
