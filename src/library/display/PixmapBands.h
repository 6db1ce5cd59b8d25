#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>

class QPainter;

// Draws a pixmap as horizontal bands of a few dozen rows. Qt's raster engine
// hands an image of 96 rows or more that is drawn under a clip of several
// rectangles (what a frame with changes in several places paints) to its
// thread pool, and for an image the size of a card the hand-over costs several
// times the drawing; band by band the drawing stays on this thread.
namespace PixmapBands {
constexpr int ROWS = 64; // device pixels

void draw(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap);
void draw(QPainter *painter, const QPointF &topLeft, const QImage &image);
} // namespace PixmapBands
