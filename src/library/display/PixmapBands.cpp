#include "library/display/PixmapBands.h"

#include <QPainter>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {
template <typename Picture> void drawInBands(QPainter *painter, const QPointF &topLeft, const Picture &picture)
{
    const int rows = picture.height();
    const qreal ratio = picture.devicePixelRatio();
    for (int top = 0; top < rows; top += PixmapBands::ROWS) {
        const QRectF band(0, top, picture.width(), std::min(PixmapBands::ROWS, rows - top));
        const QPointF at = topLeft + QPointF(0, top / ratio);
        if constexpr (std::is_same_v<Picture, QImage>)
            painter->drawImage(at, picture, band);
        else
            painter->drawPixmap(at, picture, band);
    }
}
} // namespace

void PixmapBands::draw(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap)
{
    drawInBands(painter, topLeft, pixmap);
}

void PixmapBands::draw(QPainter *painter, const QPointF &topLeft, const QImage &image)
{
    drawInBands(painter, topLeft, image);
}

namespace {
// Runs `draw`, which draws within `area` (in the painter's units), band by
// band of the device rows that the area covers, each band under a clip of
// its own, so that no row is drawn twice.
void inDeviceBands(QPainter *painter, const QRectF &area, const std::function<void()> &draw)
{
    const QTransform transform = painter->worldTransform();
    // Whole pixels, so that each band's clip is a plain rectangle.
    const QRect target = transform.mapRect(area).toAlignedRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const int rows = std::max(1, int(PixmapBands::CLIPPED_ROWS / ratio));
    for (int top = target.top(); top <= target.bottom(); top += rows) {
        painter->save();
        painter->resetTransform();
        painter->setClipRect(QRect(target.left(), top, target.width(), rows), Qt::IntersectClip);
        painter->setTransform(transform);
        draw();
        painter->restore();
    }
}
} // namespace

void PixmapBands::drawZoomed(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap)
{
    inDeviceBands(painter, QRectF(topLeft, pixmap.deviceIndependentSize()),
                  [&] { painter->drawPixmap(topLeft, pixmap); });
}

void PixmapBands::fill(QPainter *painter, const QRectF &rect, const QColor &colour)
{
    inDeviceBands(painter, rect, [&] { painter->fillRect(rect, colour); });
}
