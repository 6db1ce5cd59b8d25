/*
 * Sends GET requests to the account service, one at a time for each WebService. send() drops a
 * request still running, and the new one ends in answered with the whole body or in failed, unless
 * it is dropped first.
 */
#include "WebService.h"

#include "ServiceSettings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// One network access manager for every client, living as long as the application.
QNetworkAccessManager &network()
{
    // The application object owns the manager and deletes it; the QPointer then turns null instead
    // of dangling.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}
} // namespace

WebService::WebService(QObject *parent) : QObject(parent)
{
}

WebService::~WebService()
{
    drop();
}

QByteArray WebService::encodeQuery(const Query &query)
{
    QByteArrayList pairs;
    // Encoding both sides keeps a "&" or "=" inside a value from splitting the pair: "a&b" is sent
    // as "a%26b".
    for (const auto &[name, value] : query)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QByteArray WebService::address(const QString &script, const Query &query)
{
    QString base = ServiceSettings::baseAddress();
    // An empty result makes an invalid URL, which send() reports as failed.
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
    // Here failed is emitted before send() returns, so callers must be ready for it by then.
    if (!url.isValid() || url.isRelative()) {
        emit failed();
        return;
    }
    QNetworkRequest request(url);
    // Answers are read whole; a cached one would not be the service's.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = network().get(request);
    connect(m_reply, &QNetworkReply::finished, this, &WebService::onFinished);
}

void WebService::drop()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // abort() emits finished, so the reply is forgotten and disconnected first; otherwise a
    // dropped request would be reported as failed.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void WebService::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    // Cleared before the signals below, so that a slot may call send() again at once.
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit failed();
        return;
    }
    emit answered(reply->readAll());
}
