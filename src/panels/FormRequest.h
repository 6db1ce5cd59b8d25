#pragma once

#include "WebService.h"

#include <QObject>
#include <QPointer>

class QGraphicsObject;

// One kind of request that a form sends, on a client of its own: the form's
// waiting sign shows while the request runs and hides before the answer or
// the failure is reported. The form's buttons stay usable meanwhile; sending
// again drops the request still running.
class FormRequest : public QObject
{
    Q_OBJECT

public:
    static inline const QString ERROR_TITLE = QStringLiteral("Error");
    static inline const QString SUCCESS_TITLE = QStringLiteral("Success");
    static inline const QString CANNOT_CONNECT = QStringLiteral("Cannot connect to server. Please check your connection");

    FormRequest(QGraphicsObject *waitingForServerLoader, QObject *parent);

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
