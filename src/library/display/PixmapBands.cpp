#include "library/display/PixmapBands.h"

#include <QPainter>

#include <algorithm>

void PixmapBands::draw(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap)
{
    const int rows = pixmap.height();
    const qreal ratio = pixmap.devicePixelRatio();
    for (int top = 0; top < rows; top += ROWS) {
        const int height = std::min(ROWS, rows - top);
        painter->drawPixmap(topLeft + QPointF(0, top / ratio), pixmap, QRectF(0, top, pixmap.width(), height));
    }
}
