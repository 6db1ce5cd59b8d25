/*
 * Renders cards from an SVG deck on demand and hands out images that look into shared pixel
 * strips. The constructor gives each element id a fixed place; image() loads the deck, finds the
 * strip for the pixel ratio, draws the element if its place is still blank and returns a view of
 * those rows. setDeck drops the renderer and the strips, so the next request starts again with the
 * new deck.
 */
#include "library/display/CardDeckArt.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace {
const char *const SUITS[] = {"heart", "diamond", "club", "spade"};
constexpr int RANKS = 13;
// The faces, then the back.
constexpr int PLACES = RANKS * 4 + 1;
} // namespace

CardDeckArt &CardDeckArt::instance()
{
    static CardDeckArt art;
    return art;
}

CardDeckArt::CardDeckArt()
{
    int place = 0;
    // Hearts take places 0 to 12, diamonds 13 to 25, clubs 26 to 38, spades 39 to 51 and the back
    // 52; the jack of clubs is 26 + 10 = 36.
    for (const char *suit : SUITS) {
        for (int number = 1; number <= RANKS; ++number)
            m_places.insert(faceElementId(number, QString::fromLatin1(suit)), place++);
    }
    m_places.insert(backElementId(), place);
}

CardDeckArt::~CardDeckArt() = default;

QString CardDeckArt::decksDirectory()
{
    QString overridden = qEnvironmentVariable("VELMORA_CARDDECKS");
    return overridden.isEmpty() ? QStringLiteral("/usr/share/carddecks") : overridden;
}

QString CardDeckArt::faceElementId(int number, const QString &suit)
{
    // The number is the index, so slot 0 is filler, and 14 names the same element as 1: both aces
    // share one place. Number 12 with "Heart" gives "queen_heart".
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
    // This frees the pixels that images handed out earlier point into, so those must not be drawn
    // afterwards.
    m_strips.clear();
}

void CardDeckArt::load()
{
    if (m_loaded)
        return;
    // Set before the disk is read, so a missing or broken deck is tried once and not again for
    // each card.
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

int CardDeckArt::placeOf(const QString &elementId) const
{
    return m_places.value(elementId, -1);
}

CardDeckArt::Strip &CardDeckArt::stripFor(qreal devicePixelRatio)
{
    // The lookup inserts an empty strip for a new ratio, and its null image marks it as not set
    // up. The reference holds only until the hash next changes.
    Strip &strip = m_strips[devicePixelRatio];
    if (strip.image.isNull()) {
        // Set aside whole and left unwritten: a place takes memory once it is drawn.
        strip.image = QImage(QSize(CARD_WIDTH, CARD_HEIGHT * PLACES) * devicePixelRatio,
                             QImage::Format_ARGB32_Premultiplied);
        strip.drawn.assign(PLACES, false);
    }
    return strip;
}

QImage CardDeckArt::image(const QString &elementId, qreal devicePixelRatio)
{
    const int place = placeOf(elementId);
    load();
    if (place < 0 || !m_renderer || !m_renderer->elementExists(elementId))
        return {};
    Strip &strip = stripFor(devicePixelRatio);
    // At ratio 2 a card is 142 by 194 pixels, so place 36 starts at row 194 × 36 = 6984.
    const QRect pixels(QPoint(0, qRound(CARD_HEIGHT * devicePixelRatio) * place),
                       QSize(CARD_WIDTH, CARD_HEIGHT) * devicePixelRatio);
    if (!strip.drawn[size_t(place)]) {
        strip.drawn[size_t(place)] = true;
        QPainter art(&strip.image);
        // The memory starts unwritten, and blending a transparent colour over it would change
        // nothing; Source overwrites it.
        art.setCompositionMode(QPainter::CompositionMode_Source);
        art.fillRect(pixels, Qt::transparent);
        art.setCompositionMode(QPainter::CompositionMode_SourceOver);
        art.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The clip keeps artwork that overhangs its card out of the neighbouring places.
        art.setClipRect(pixels);
        m_renderer->render(&art, elementId, QRectF(pixels));
    }
    // A view of the strip's rows, not a copy.
    const QImage &whole = strip.image;
    // Built on the raw bytes, the view holds no share in the strip's image. A shared QImage would
    // make the next painting detach to a new block, away from the views already given out.
    QImage view(whole.constBits() + qsizetype(pixels.y()) * whole.bytesPerLine(), pixels.width(), pixels.height(),
                whole.bytesPerLine(), whole.format());
    view.setDevicePixelRatio(devicePixelRatio);
    return view;
}
