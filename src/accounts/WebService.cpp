#include "accounts/WebService.h"

#include "accounts/ServiceSettings.h"
#include "library/utils/Timer.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// The empty body of a request that must go out once. The network client sends
// a request again by itself when its connection closes before an answer
// begins, after rewinding the body; this one cannot be rewound, so the client
// reports the failure instead.
class SentOnce : public QIODevice
{
public:
    explicit SentOnce(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

WebService::WebService(QObject *parent) : QObject(parent), m_timeLimit(std::make_unique<Timer>(0, 1))
{
    connect(m_timeLimit.get(), &Timer::timerComplete, this, &WebService::fail);
}

WebService::~WebService()
{
    drop();
}

QByteArray WebService::encodeQuery(const Query &query)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : query)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QByteArray WebService::address(const QString &script, const Query &query)
{
    QString base = ServiceSettings::baseAddress();
    if (base.isEmpty())
        return {};
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return (base + SERVICE_FOLDER + script).toUtf8() + '?' + encodeQuery(query);
}

void WebService::send(const QString &script, const Query &query)
{
    drop();
    const QUrl url = QUrl::fromEncoded(address(script, query), QUrl::StrictMode);
    if (!ServiceSettings::baseAddressProblem().isEmpty() || !url.isValid()) {
        emit failed();
        return;
    }
    QNetworkRequest request(url);
    // Answers are read whole; a cached one would not be the service's.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A redirect leads away from the service (a captive portal, say): it is a failure, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // One connection per request, never kept for the next: a connection that
    // the server closes unanswered then fails this request and no other.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    m_network = new QNetworkAccessManager(this);
    // Not a GET of the client's own kind, which it may send again by itself;
    // with a body that cannot be sent twice, so that it never is.
    request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *body = new SentOnce(this);
    m_reply = m_network->sendCustomRequest(request, "GET", body);
    body->setParent(m_reply);
    m_body.clear();
    connect(m_reply, &QNetworkReply::readyRead, this, &WebService::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &WebService::onFinished);
    m_timeLimit->setDelay(ServiceSettings::requestTimeLimitMs());
    m_timeLimit->start();
}

void WebService::drop()
{
    m_timeLimit->reset();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
    }
    endConnection();
}

void WebService::endConnection()
{
    // The reply, its connection and its body go with their manager.
    if (m_network)
        std::exchange(m_network, nullptr)->deleteLater();
}

void WebService::fail()
{
    drop();
    emit failed();
}

void WebService::onReadyRead()
{
    if (!m_reply || sender() != m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > MAX_BODY_BYTES)
        fail();
}

void WebService::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_timeLimit->reset();
    m_reply = nullptr;
    endConnection();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_body += reply->readAll();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || m_body.size() > MAX_BODY_BYTES) {
        m_body.clear();
        emit failed();
        return;
    }
    emit answered(std::exchange(m_body, QByteArray()));
}
