/*
 * Wraps a WebService so that the waiting sign follows the request: shown before sending, hidden on
 * answer, failure or cancel. The sign belongs to the form and may be destroyed first; the guarded
 * pointer then reads null and is skipped.
 */
#include "accounts/FormRequest.h"

#include <QGraphicsObject>

FormRequest::FormRequest(QGraphicsObject *waitingForServerLoader, QObject *parent)
    : QObject(parent), m_client(new WebService(this)), m_loader(waitingForServerLoader)
{
    hideLoader();
    connect(m_client, &WebService::answered, this, [this](const QByteArray &body) {
        hideLoader();
        emit answered(body);
    });
    connect(m_client, &WebService::failed, this, [this] {
        hideLoader();
        emit failed();
    });
}

void FormRequest::send(const QString &script, const WebService::Query &query)
{
    if (isRunning())
        return;
    if (m_loader)
        m_loader->setVisible(true);
    m_client->send(script, query);
}

void FormRequest::cancel()
{
    m_client->cancel();
    hideLoader();
}

void FormRequest::hideLoader()
{
    if (m_loader)
        m_loader->setVisible(false);
}
