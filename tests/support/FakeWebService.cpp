#include "support/FakeWebService.h"

#include "accounts/ServiceSettings.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Made once with openssl for CN and IP 127.0.0.1, valid for a hundred years, signed by itself.
const QByteArray CERTIFICATE = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUFZaosd7GTfd1Vw66+zKlOBz6KDIwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyNzIzMTkxMloYDzIxMjYxMjAz
MjMxOTEyWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQTOFZFPbCwFxl+AdJFtUWiElY4fKMLcgu++VbXmUdoIaZhNF329Z/t
oOYilCH8DDgjMdOv4OkRmURhFN40l07No2QwYjAdBgNVHQ4EFgQU26qXdLAsnRUq
u8NV+QvhIaLy6EEwHwYDVR0jBBgwFoAU26qXdLAsnRUqu8NV+QvhIaLy6EEwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IEKNtLiUkgGX0GSOKoMrunzB5dwuBCl/RoowJMUWijxCAiEAoBsnmYeAJfOhqmpM
x15Q+ZmAkU6Bi9MlW0fVrTqMCAo=
-----END CERTIFICATE-----
)";
const QByteArray PRIVATE_KEY = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgr6YyEUckaf9/mFJN
D6CJsE3eJZVViRVptPK0e96B6UShRANCAAQTOFZFPbCwFxl+AdJFtUWiElY4fKML
cgu++VbXmUdoIaZhNF329Z/toOYilCH8DDgjMdOv4OkRmURhFN40l07N
-----END PRIVATE KEY-----
)";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

QString FakeWebService::Request::value(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return {};
}

QStringList FakeWebService::Request::names() const
{
    QStringList list;
    for (const auto &pair : query)
        list << pair.first;
    return list;
}

QSslCertificate FakeWebService::certificate()
{
    return QSslCertificate(CERTIFICATE, QSsl::Pem);
}

FakeWebService::FakeWebService(Transport transport) : m_transport(transport)
{
    if (transport == Transport::SelfSignedTls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate());
        configuration.setPrivateKey(QSslKey(PRIVATE_KEY, QSsl::Ec, QSsl::Pem));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        connect(server.get(), &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes; });
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &FakeWebService::onNewConnection);
    ServiceSettings::setBaseAddress(baseAddress());
}

FakeWebService::~FakeWebService()
{
    // Connections still open are closed without telling this half-gone object.
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        socket->abort();
    }
    ServiceSettings::restoreDefaults();
}

QString FakeWebService::baseAddress() const
{
    const QString scheme = m_transport == Transport::SelfSignedTls ? QStringLiteral("https") : QStringLiteral("http");
    return scheme + QStringLiteral("://127.0.0.1:%1").arg(m_server->serverPort()) + QString::fromLatin1(PREFIX);
}

void FakeWebService::answer(const QString &script, const QByteArray &body)
{
    reply(script, Reply{200, body, {}});
}

void FakeWebService::reply(const QString &script, const Reply &reply)
{
    m_replies.insert(script, reply);
}

void FakeWebService::answerOnce(const QString &script, const QByteArray &body)
{
    m_onceAnswers[script] << body;
}

void FakeWebService::fail(const QString &script, bool failing)
{
    if (failing)
        m_failing.insert(script);
    else
        m_failing.remove(script);
}

void FakeWebService::hold(const QString &script)
{
    m_held.insert(script);
}

void FakeWebService::release(const QString &script)
{
    m_held.remove(script);
    const auto waiting = m_waiting;
    m_waiting.clear();
    for (const auto &[socket, waitingScript] : waiting) {
        if (!socket)
            continue;
        if (waitingScript == script)
            respond(socket, script);
        else
            m_waiting << std::pair(socket, waitingScript);
    }
}

void FakeWebService::reset()
{
    for (const auto &[socket, script] : std::as_const(m_waiting)) {
        if (socket)
            socket->abort();
    }
    m_waiting.clear();
    m_held.clear();
    m_replies.clear();
    m_onceAnswers.clear();
    m_failing.clear();
    m_keepOpen = false;
    requests.clear();
    ServiceSettings::setBaseAddress(baseAddress());
}

QList<FakeWebService::Request> FakeWebService::requestsTo(const QString &script) const
{
    QList<Request> found;
    for (const Request &request : requests) {
        if (request.script == script)
            found << request;
    }
    return found;
}

QStringList FakeWebService::scripts() const
{
    QStringList names;
    for (const Request &request : requests)
        names << request.script;
    return names;
}

bool FakeWebService::waitForRequests(qsizetype count, int timeoutMs) const
{
    return QTest::qWaitFor([this, count] { return requests.size() >= count; }, timeoutMs);
}

void FakeWebService::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_connectionNumbers.insert(socket, ++m_connections);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_connectionNumbers.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeWebService::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    qsizetype end;
    while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
        // "GET /accounts/QuorbelRozavaruz/login.php?username=a HTTP/1.1", then the headers.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');

        Request request;
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        request.connection = m_connectionNumbers.value(socket);
        const qsizetype question = target.indexOf('?');
        const QByteArray path = question < 0 ? target : target.left(question);
        request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
        const QByteArray folder = PREFIX + "/QuorbelRozavaruz/";
        request.script = path.startsWith(folder) ? QString::fromUtf8(path.mid(folder.size())) : QString::fromUtf8(path);
        for (const QByteArray &pair : request.rawQuery.split('&')) {
            if (pair.isEmpty())
                continue;
            const qsizetype equals = pair.indexOf('=');
            request.query << std::pair(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
                                       QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
        }
        request.closed = m_failing.contains(request.script);
        requests << request;

        if (m_held.contains(request.script))
            m_waiting << std::pair(socket, request.script);
        else
            respond(socket, request.script);
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void FakeWebService::respond(QTcpSocket *socket, const QString &script)
{
    if (m_failing.contains(script)) {
        socket->abort();
        return;
    }
    Reply reply = m_replies.value(script);
    QList<QByteArray> &once = m_onceAnswers[script];
    if (!once.isEmpty())
        reply.body = once.takeFirst();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: text/plain; charset=utf-8\r\n";
    for (const auto &[name, value] : std::as_const(reply.headers))
        head += name + ": " + value + "\r\n";
    if (!m_keepOpen)
        head += "Connection: close\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    socket->write(head + reply.body);
    if (!m_keepOpen)
        socket->disconnectFromHost();
}
