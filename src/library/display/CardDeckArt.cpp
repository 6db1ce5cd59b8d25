#include "library/display/CardDeckArt.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

CardDeckArt &CardDeckArt::instance()
{
    static CardDeckArt art;
    return art;
}

CardDeckArt::CardDeckArt() = default;
CardDeckArt::~CardDeckArt() = default;

QString CardDeckArt::decksDirectory()
{
    QString overridden = qEnvironmentVariable("VELMORA_CARDDECKS");
    return overridden.isEmpty() ? QStringLiteral("/usr/share/carddecks") : overridden;
}

QString CardDeckArt::faceElementId(int number, const QString &suit)
{
    static const char *const names[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
    if (number < 1 || number > 14)
        return {};
    return QStringLiteral("%1_%2").arg(QLatin1String(names[number]), suit.toLower());
}

void CardDeckArt::setDeck(const QString &deckName)
{
    m_deckName = deckName;
    m_loaded = false;
    m_renderer.reset();
    m_cache.clear();
}

void CardDeckArt::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QDir dir(decksDirectory() + QLatin1Char('/') + m_deckName);
    const QStringList files = dir.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files);
    if (files.isEmpty())
        return;
    m_deckFile = dir.filePath(files.first());
    auto renderer = std::make_unique<QSvgRenderer>(m_deckFile);
    if (renderer->isValid())
        m_renderer = std::move(renderer);
}

bool CardDeckArt::isAvailable()
{
    load();
    return m_renderer != nullptr;
}

QPixmap CardDeckArt::pixmap(const QString &elementId, qreal devicePixelRatio)
{
    const QString key = elementId + QLatin1Char('@') + QString::number(devicePixelRatio);
    if (auto found = m_cache.constFind(key); found != m_cache.constEnd())
        return found.value();
    load();
    if (!m_renderer || !m_renderer->elementExists(elementId))
        return {};
    QPixmap pixmap(QSize(CARD_WIDTH, CARD_HEIGHT) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_renderer->render(&painter, elementId, QRectF(0, 0, CARD_WIDTH, CARD_HEIGHT));
    painter.end();
    m_cache.insert(key, pixmap);
    return pixmap;
}
