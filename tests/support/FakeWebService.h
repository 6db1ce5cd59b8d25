#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>

#include <utility>

class QTcpSocket;

// A stand-in for the account web service on 127.0.0.1, made by the test that
// needs it. It records every request and answers each script with the body
// the test scripted (an empty body by default); a failing script has its
// connection closed without an answer; a held script waits until released.
// While it lives it is the program's service base address.
class FakeWebService : public QObject
{
    Q_OBJECT

public:
    // Every request, with its address as the program sent it.
    struct Request
    {
        QString script;
        QByteArray rawQuery;
        // Names and decoded values, in the order sent.
        QList<std::pair<QString, QString>> query;
        // Its connection was closed unanswered.
        bool closed = false;

        QString value(const QString &name) const;
        QStringList names() const;
    };

    static inline const QByteArray PREFIX = QByteArrayLiteral("/accounts");

    FakeWebService();
    ~FakeWebService() override;

    QString baseAddress() const;

    // Every later request to the script gets this body.
    void answer(const QString &script, const QByteArray &body);
    // Only the next request to the script gets this body; then the standing answer again.
    void answerOnce(const QString &script, const QByteArray &body);
    // Requests to the script have their connection closed unanswered.
    void fail(const QString &script, bool failing = true);
    // Requests to the script wait unanswered until release().
    void hold(const QString &script);
    void release(const QString &script);

    QList<Request> requests;
    QList<Request> requestsTo(const QString &script) const;
    // The scripts asked for, in order; the network client sends a request
    // again once when its connection is closed unanswered, and such a repeat
    // of the script before counts once.
    QStringList scripts() const;
    // Spins the event loop until that many requests have come, at most the timeout.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000) const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &script);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QString, QByteArray> m_answers;
    QHash<QString, QList<QByteArray>> m_onceAnswers;
    QSet<QString> m_failing;
    QSet<QString> m_held;
    QList<std::pair<QPointer<QTcpSocket>, QString>> m_waiting;
};
