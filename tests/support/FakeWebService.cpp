#include "support/FakeWebService.h"

#include "ServiceSettings.h"

#include <QTcpSocket>
#include <QTest>
#include <QUrl>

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

FakeWebService::FakeWebService()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeWebService::onNewConnection);
    ServiceSettings::setBaseAddress(baseAddress());
}

FakeWebService::~FakeWebService()
{
    // Connections still open are closed without telling this half-gone object.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        socket->abort();
    }
    ServiceSettings::restoreDefaults();
}

QString FakeWebService::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + QString::fromLatin1(PREFIX);
}

void FakeWebService::answer(const QString &script, const QByteArray &body)
{
    m_answers.insert(script, body);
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
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const bool repeat = i > 0 && requests[i - 1].closed && requests[i - 1].script == requests[i].script
                            && requests[i - 1].rawQuery == requests[i].rawQuery;
        if (!repeat)
            names << requests[i].script;
    }
    return names;
}

bool FakeWebService::waitForRequests(qsizetype count, int timeoutMs) const
{
    return QTest::qWaitFor([this, count] { return requests.size() >= count; }, timeoutMs);
}

void FakeWebService::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeWebService::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // "GET /accounts/QuorbelRozavaruz/login.php?username=a HTTP/1.1"
    const QByteArray target = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
    buffer.remove(0, end + 4);

    Request request;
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
}

void FakeWebService::respond(QTcpSocket *socket, const QString &script)
{
    if (m_failing.contains(script)) {
        socket->abort();
        return;
    }
    QByteArray body = m_answers.value(script);
    QList<QByteArray> &once = m_onceAnswers[script];
    if (!once.isEmpty())
        body = once.takeFirst();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}
