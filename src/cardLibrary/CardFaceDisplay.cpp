/*
 * Paints one side of a card, choosing at each paint between three ways: the deck's art as it is, a
 * copy squeezed to the width of a turn, or a plain drawn face when the deck gives no image.
 * elementId picks the art from the number and suit. The squeezed copy lives in m_squeezed between
 * paints and is dropped at the next paint that needs no squeeze.
 */
#include "cardLibrary/CardFaceDisplay.h"

#include "library/display/CardDeckArt.h"
#include "library/display/PixmapBands.h"
#include "library/display/TextField.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

CardFaceDisplay::CardFaceDisplay(int number, const QString &suit, QGraphicsItem *parent)
    : AdvancedClip(parent), m_number(number), m_suit(suit)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

QString CardFaceDisplay::elementId() const
{
    return isBack() ? CardDeckArt::backElementId() : CardDeckArt::faceElementId(m_number, m_suit);
}

QRectF CardFaceDisplay::contentRect() const
{
    return QRectF(0, 0, CardDeckArt::CARD_WIDTH, CardDeckArt::CARD_HEIGHT);
}

void CardFaceDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QImage art = CardDeckArt::instance().image(elementId(), ratio);
    if (art.isNull()) {
        paintPlainFace(painter);
        return;
    }
    const QTransform &world = painter->worldTransform();
    // Only a pure narrowing counts: no rotation, no mirroring, full height. A mirrored face inside
    // a view turned to 120 degrees has -1 times -0.5, so m11 is 0.5 and it qualifies too.
    const bool squeezed = world.type() == QTransform::TxScale && world.m11() > 0 && world.m22() == 1;
    if (!squeezed || world.m11() == 1) {
        m_squeezed = QImage();
        PixmapBands::draw(painter, QPointF(0, 0), art);
        return;
    }
    // A turning card: the art squeezed smoothly once per width, then drawn
    // untransformed, costs a tenth of drawing it through the transform.
    const QRectF turned = world.mapRect(contentRect());
    // Nearly edge-on the width rounds to 0; at least one pixel keeps the scaled image from being
    // empty.
    const QRect target(qRound(turned.x()), qRound(turned.y()), std::max(1, qRound(turned.width())),
                       qRound(turned.height()));
    const QSize pixels = target.size() * ratio;
    // Both sizes are in device pixels: a 40 wide target at ratio 2 needs an 80 wide image.
    if (m_squeezed.size() != pixels) {
        m_squeezed = art.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_squeezed.setDevicePixelRatio(ratio);
    }
    painter->save();
    // The target is already in mapped coordinates, so leaving the transform on would squeeze and
    // shift the art twice.
    painter->setWorldTransform(QTransform());
    PixmapBands::draw(painter, target.topLeft(), m_squeezed);
    painter->restore();
}

void CardFaceDisplay::paintPlainFace(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one pixel outline on whole pixels and inside the content
    // rectangle.
    const QRectF card = contentRect().adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QColor(0x555555));
    painter->setBrush(isBack() ? QColor(0x2a4d8f) : QColor(Qt::white));
    painter->drawRoundedRect(card, 5, 5);
    if (isBack())
        return;
    // Indexed by number: 0 is the back, and 1 and 14 are both an ace, for ace-high ranks.
    static const char *const ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const QHash<QString, QString> marks{{QStringLiteral("Heart"), QStringLiteral("\u2665")},
                                               {QStringLiteral("Diamond"), QStringLiteral("\u2666")},
                                               {QStringLiteral("Club"), QStringLiteral("\u2663")},
                                               {QStringLiteral("Spade"), QStringLiteral("\u2660")}};
    const bool red = m_suit == QLatin1String("Heart") || m_suit == QLatin1String("Diamond");
    painter->setPen(red ? QColor(0xc0392b) : QColor(Qt::black));
    painter->setFont(TextField::trebuchetMS(16, true));
    const QString label = QLatin1String(ranks[std::clamp(m_number, 0, 14)]) + marks.value(m_suit);
    painter->drawText(card.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, label);
    painter->setFont(TextField::trebuchetMS(34));
    painter->drawText(card, Qt::AlignCenter, marks.value(m_suit));
}
