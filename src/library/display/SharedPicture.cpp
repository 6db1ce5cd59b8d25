/*
 * Keeps rendered pictures in QPixmapCache and paints from there, calling the paint function only
 * when no picture of that key and pixel size is found. The cache may drop a picture at any time,
 * so the paint function must be able to draw it again.
 */
#include "library/display/SharedPicture.h"

#include "library/display/PixmapBands.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace SharedPicture {

void draw(QPainter *painter, const QRectF &area, qreal ownScale, const QString &key,
          const std::function<void(QPainter &painter, const QRectF &area)> &paint, bool opaque)
{
    if (area.isEmpty())
        return;
    const qreal ratio = (painter->device() ? painter->device()->devicePixelRatioF() : 1) * ownScale;
    const QSize pixels = (area.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // The pixel size is part of the key, so one picture shown at two sizes gets two entries.
    const QString sizedKey = QStringLiteral("%1@%2x%3").arg(key).arg(pixels.width()).arg(pixels.height());
    QPixmap picture;
    if (!QPixmapCache::find(sizedKey, &picture)) {
        picture = QPixmap(pixels);
        // A new pixmap's pixels are undefined, so a picture that does not cover its area needs
        // clearing first.
        if (!opaque)
            picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Drawn in the item's own units, whatever the picture's pixels are.
        drawing.scale(pixels.width() / area.width(), pixels.height() / area.height());
        paint(drawing, QRectF(QPointF(0, 0), area.size()));
        drawing.end();
        QPixmapCache::insert(sizedKey, picture);
    }
    // A picture that lands pixel for pixel on the device is copied as it is, in bands.
    const QTransform toDevice = QTransform::fromTranslate(area.x(), area.y()) * painter->deviceTransform();
    // On a screen of ratio 2, an area of 32 has 64 pixels, so the sizes differ and the picture is
    // drawn scaled into the area.
    if (QSizeF(pixels) == area.size() && toDevice.type() <= QTransform::TxTranslate
        && toDevice.dx() == std::round(toDevice.dx()) && toDevice.dy() == std::round(toDevice.dy()))
        PixmapBands::draw(painter, area.topLeft(), picture);
    else
        painter->drawPixmap(area, picture, QRectF(picture.rect()));
}

} // namespace SharedPicture
