#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class Timer;

// One HTTP client of the account web service: it sends one GET request at a
// time to a script of the service and reports the answer's whole body, or the
// failure. Sending again while a request runs drops the running one unanswered.
//
// Only a 2xx answer of the service itself is an answer: a redirect is not
// followed, and any other status, a body over MAX_BODY_BYTES or no answer
// within the settings' time limit is a failure. The scripts change accounts,
// so a request goes out once: the client never sends it again by itself, on
// this connection or another. Passwords travel in the query, as the service
// requires; nothing here keeps or reports a request's address.
class WebService : public QObject
{
    Q_OBJECT

public:
    // Name and value, in the order the script takes them.
    using Query = QList<std::pair<QString, QString>>;

    static inline const QString SERVICE_FOLDER = QStringLiteral("/QuorbelRozavaruz/");
    // No answer of the service is near this size: anything longer is not one.
    static constexpr qint64 MAX_BODY_BYTES = 4 * 1024 * 1024;

    explicit WebService(QObject *parent = nullptr);
    ~WebService() override;

    // The address of a request: the base address, the service's folder, the
    // script and the query, every value percent-encoded. Empty without a base address.
    static QByteArray address(const QString &script, const Query &query);
    // name=value pairs joined by "&", each value's UTF-8 bytes percent-encoded
    // but for letters, digits, "-", ".", "_" and "~".
    static QByteArray encodeQuery(const Query &query);

    // The flag forms of the queries: mail preferences "t"/"f", game options "1"/"0".
    static QString mailFlag(bool on) { return on ? QStringLiteral("t") : QStringLiteral("f"); }
    static QString optionFlag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

    // Without a usable base address nothing is sent and the failure is
    // reported before this returns.
    void send(const QString &script, const Query &query);
    // The running request is dropped unanswered.
    void cancel() { drop(); }
    bool isRunning() const { return !m_reply.isNull(); }

signals:
    // Any 2xx answer of the service, read or not by the caller.
    void answered(const QByteArray &body);
    // No connection, no answer in time, a redirect or another status than 2xx, or a body too long.
    void failed();

private:
    void drop();
    void endConnection();
    void fail();
    void onReadyRead();
    void onFinished();

    // A manager of its own for each request, so that no connection serves two.
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    std::unique_ptr<Timer> m_timeLimit;
};
