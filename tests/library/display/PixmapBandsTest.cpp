#include "library/display/PixmapBands.h"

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

} // namespace
