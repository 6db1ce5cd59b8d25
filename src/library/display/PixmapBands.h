#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QPainter;

// Draws a pixmap as horizontal bands of a few dozen rows. Qt's raster engine
// hands an image of 96 rows or more that is drawn under a clip of several
// rectangles (what a frame with changes in several places paints) to its
// thread pool, and for an image the size of a card the hand-over costs several
// times the drawing; band by band the drawing stays on this thread.
//
// Drawn through a zoom, smoothed and antialiased, each row of a picture is a
// few spans (its two edges and what lies between), and a picture the size of
// the window is handed over in a dozen parts every frame: there the bands are
// bands of the target's rows, each drawn under a clip of its own.
namespace PixmapBands {
constexpr int ROWS = 64;         // device pixels
constexpr int CLIPPED_ROWS = 24; // device pixels, for drawZoomed and fill

void draw(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap);
void draw(QPainter *painter, const QPointF &topLeft, const QImage &image);
// Through the painter's transform, whatever it is.
void drawZoomed(QPainter *painter, const QPointF &topLeft, const QPixmap &pixmap);
// A translucent fill is blended row by row, as a picture is: a tall one, even
// a line one pixel wide, is handed over in parts like a picture the window's size.
void fill(QPainter *painter, const QRectF &rect, const QColor &colour);
} // namespace PixmapBands
