#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

class QSslCertificate;
class QTcpServer;
class QTcpSocket;

// A stand-in for the account web service on 127.0.0.1, made by the test that
// needs it. It records every request and answers each script with the reply
// the test scripted (status 200 and an empty body by default); a failing
// script has its connection closed without an answer; a held script waits
// until released. While it lives it is the program's service base address.
//
// It can misbehave as a real network does: any status with any headers (a
// redirect to a portal page, a server error), a body of any size, keeping
// its connections open after answering, and, served over TLS, a certificate
// that nobody vouches for.
class FakeWebService : public QObject
{
    Q_OBJECT

public:
    enum class Transport {
        Plain,
        // https with a self-signed certificate for 127.0.0.1, as a captive portal would serve.
        SelfSignedTls,
    };

    // What the service sends back to a request.
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
    };

    // Every request, with its address as the program sent it.
    struct Request
    {
        QString script;
        QByteArray method;
        QByteArray rawQuery;
        // Names and decoded values, in the order sent.
        QList<std::pair<QString, QString>> query;
        // The request's headers, names in lower case.
        QHash<QByteArray, QByteArray> headers;
        // Which connection it came on, counted from 1 in the order they were opened.
        int connection = 0;
        // Its connection was closed unanswered.
        bool closed = false;

        QString value(const QString &name) const;
        QStringList names() const;
    };

    static inline const QByteArray PREFIX = QByteArrayLiteral("/accounts");

    explicit FakeWebService(Transport transport = Transport::Plain);
    ~FakeWebService() override;

    QString baseAddress() const;
    // The certificate of a TLS service.
    static QSslCertificate certificate();

    // Every later request to the script gets this body, with status 200.
    void answer(const QString &script, const QByteArray &body);
    // Every later request to the script gets this reply.
    void reply(const QString &script, const Reply &reply);
    // Only the next request to the script gets this body; then the standing answer again.
    void answerOnce(const QString &script, const QByteArray &body);
    // Requests to the script have their connection closed unanswered.
    void fail(const QString &script, bool failing = true);
    // Requests to the script wait unanswered until release().
    void hold(const QString &script);
    void release(const QString &script);
    // Answers leave their connection open for more requests, as a kept-alive server does.
    void keepConnectionsOpen(bool keep = true) { m_keepOpen = keep; }
    // Back to answering every script with an empty body, the requests forgotten; the service's base address again.
    void reset();

    QList<Request> requests;
    // TLS handshakes begun by clients, whether they went on or not.
    int handshakes = 0;
    QList<Request> requestsTo(const QString &script) const;
    // The scripts asked for, in order.
    QStringList scripts() const;
    // Spins the event loop until that many requests have come, at most the timeout.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000) const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &script);

    Transport m_transport;
    std::unique_ptr<QTcpServer> m_server;
    int m_connections = 0;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, int> m_connectionNumbers;
    QHash<QString, Reply> m_replies;
    QHash<QString, QList<QByteArray>> m_onceAnswers;
    QSet<QString> m_failing;
    QSet<QString> m_held;
    bool m_keepOpen = false;
    QList<std::pair<QPointer<QTcpSocket>, QString>> m_waiting;
};
