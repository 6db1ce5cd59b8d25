#include "library/display/PixmapBands.h"

#include <QPainter>

#include <algorithm>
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
