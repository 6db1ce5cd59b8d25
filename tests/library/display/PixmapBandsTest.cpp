#include "library/display/PixmapBands.h"
#include "support/ImageDifference.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A pixmap whose every row differs, so a band drawn one row off shows.
QPixmap rows(int width, int height, qreal ratio)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((y * 7) % 256, (x * 13) % 256, y % 2 ? 255 : 0, 255));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

enum class Drawn { Whole, InBands, ImageInBands };

QImage paintedWith(const QPixmap &pixmap, Drawn drawn)
{
    QImage target(120, 180, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(pixmap.devicePixelRatio());
    target.fill(Qt::darkGreen);
    QPainter painter(&target);
    // What a frame with changes in two places paints under: a clip of several rectangles.
    painter.setClipRegion(QRegion(0, 0, 120, 40) + QRegion(10, 60, 30, 100));
    const QPointF at(3, 5);
    if (drawn == Drawn::InBands) {
        PixmapBands::draw(&painter, at, pixmap);
    } else if (drawn == Drawn::ImageInBands) {
        QImage image = pixmap.toImage();
        image.setDevicePixelRatio(pixmap.devicePixelRatio());
        PixmapBands::draw(&painter, at, image);
    } else {
        painter.drawPixmap(at, pixmap);
    }
    return target;
}

TEST(PixmapBandsTest, BandsDrawThePixmapAsOneDrawingWould)
{
    struct Case
    {
        int height;
        qreal ratio;
    };
    for (const Case c : {Case{1, 1}, Case{63, 1}, Case{64, 1}, Case{65, 1}, Case{97, 1}, Case{150, 1},
                         Case{194, 2}, Case{129, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 rows at %2").arg(c.height).arg(c.ratio).toStdString());
        const QPixmap pixmap = rows(71, c.height, c.ratio);
        const QImage whole = paintedWith(pixmap, Drawn::Whole);
        EXPECT_EQ(paintedWith(pixmap, Drawn::InBands), whole);
        EXPECT_EQ(paintedWith(pixmap, Drawn::ImageInBands), whole);
    }
}

// A picture with a translucent rim and rows and columns that all differ, so
// a band drawn a row off, clipped short or smoothed at its seam shows.
QPixmap sheet(int width, int height, qreal ratio)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int alpha = x < 4 || y < 4 ? 120 : 255;
            image.setPixel(x, y, qPremultiply(qRgba((y * 7) % 256, (x * 13) % 256, (x * y) % 256, alpha)));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

struct Zoom
{
    const char *name;
    qreal scale;
    QPointF at;     // where the picture's origin lands
    qreal opacity;
    QRegion clip;   // empty: none
    qreal ratio;
};

QImage zoomedWith(const QPixmap &pixmap, const Zoom &zoom, bool inBands)
{
    QImage target(200, 150, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(zoom.ratio);
    target.fill(QColor(40, 60, 160));
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!zoom.clip.isEmpty())
        painter.setClipRegion(zoom.clip);
    painter.setOpacity(zoom.opacity);
    painter.translate(zoom.at);
    painter.scale(zoom.scale, zoom.scale);
    const QPointF offset(-1, -1);
    if (inBands)
        PixmapBands::drawZoomed(&painter, offset, pixmap);
    else
        painter.drawPixmap(offset, pixmap);
    return target;
}

// Through a zoom Qt's own drawing of one picture differs by a level or two in
// the odd pixel with no more than the top of the repainted area moved (it
// steps along each row from where the clip starts), so the bands are held to
// that, not to every bit.
TEST(PixmapBandsTest, BandsOfAZoomDrawThePictureAsOneDrawingWould)
{
    const QRegion twoPlaces = QRegion(0, 0, 200, 30) + QRegion(20, 50, 60, 90);
    for (const Zoom &zoom : {Zoom{"small", 0.31, {61.5, 40.25}, 0.31, {}, 1},
                             Zoom{"most", 0.83, {17.3, 13.8}, 0.83, {}, 1},
                             Zoom{"nearly_whole", 0.9997, {0.15, 0.12}, 0.9997, {}, 1},
                             Zoom{"larger_than_the_target", 1.7, {-30.4, -20.6}, 0.6, {}, 1},
                             Zoom{"under_a_clip_of_two_places", 0.77, {21.2, 9.9}, 0.5, twoPlaces, 1},
                             Zoom{"at_twice_the_pixels", 0.71, {10.7, 8.3}, 0.9, {}, 2}}) {
        SCOPED_TRACE(zoom.name);
        const QPixmap pixmap = sheet(180, 140, zoom.ratio);
        EXPECT_LE(largestChannelDifference(zoomedWith(pixmap, zoom, true), zoomedWith(pixmap, zoom, false)), 2);
    }
}

// A translucent fill in bands blends every pixel once, as one fill does, at
// a fractional place, through a zoom and under a clip of two places.
TEST(PixmapBandsTest, ATranslucentFillInBandsIsTheFillAsOneDrawingWould)
{
    const QColor veil(255, 255, 255, 26);
    const QRegion twoPlaces = QRegion(0, 0, 200, 30) + QRegion(20, 50, 60, 90);
    for (const Zoom &zoom : {Zoom{"a_line_at_a_fractional_place", 1, {40.3, 7.6}, 1, {}, 1},
                             Zoom{"zoomed", 1.7, {-3.2, 2.5}, 1, {}, 1},
                             Zoom{"under_a_clip_of_two_places", 0.77, {21.2, 9.9}, 1, twoPlaces, 1},
                             Zoom{"at_twice_the_pixels", 0.71, {10.7, 8.3}, 1, {}, 2}}) {
        SCOPED_TRACE(zoom.name);
        const auto filled = [&](bool inBands) {
            QImage target(200, 150, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(zoom.ratio);
            target.fill(QColor(40, 60, 160));
            QPainter painter(&target);
            painter.setRenderHints(QPainter::Antialiasing);
            if (!zoom.clip.isEmpty())
                painter.setClipRegion(zoom.clip);
            painter.translate(zoom.at);
            painter.scale(zoom.scale, zoom.scale);
            for (const QRectF &rect : {QRectF(0, 0, 1, 140), QRectF(10.5, 3.25, 60.5, 100.75)}) {
                if (inBands)
                    PixmapBands::fill(&painter, rect, veil);
                else
                    painter.fillRect(rect, veil);
            }
            return target;
        };
        EXPECT_LE(largestChannelDifference(filled(true), filled(false)), 1);
    }
}

} // namespace
