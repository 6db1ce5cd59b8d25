#pragma once

#include "accounts/WebService.h"

#include <QObject>
#include <QPointer>

class QGraphicsObject;

// One kind of request that a form sends, on a client of its own: the form's
// waiting sign shows while the request runs and hides before the answer or
// the failure is reported. While it runs, the button that sends it does
// nothing: a second press must not send the change again, nor let the first
// answer go unheard.
class FormRequest : public QObject
{
    Q_OBJECT

public:
    static inline const QString ERROR_TITLE = QStringLiteral("Error");
    static inline const QString SUCCESS_TITLE = QStringLiteral("Success");
    static inline const QString CANNOT_CONNECT = QStringLiteral("Cannot connect to server. Please check your connection");

    FormRequest(QGraphicsObject *waitingForServerLoader, QObject *parent);

    // Nothing while a request of this kind runs.
    void send(const QString &script, const WebService::Query &query);
    // Abandons the running request: no answer and no failure will be reported.
    void cancel();
    bool isRunning() const { return m_client->isRunning(); }

signals:
    void answered(const QByteArray &body);
    void failed();

private:
    void hideLoader();

    WebService *m_client;
    QPointer<QGraphicsObject> m_loader;
};
