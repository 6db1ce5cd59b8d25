/*
 * Runs TrailFilter over small premultiplied images and reads the pixels back. One pass blurs the
 * image in place with its direct neighbours and takes about 5 % off, so the tests look at the
 * spread of one pixel, the colour of an even area, the edges and corners, and the number of passes
 * until nothing is left.
 */
#include "library/effects/TrailFilter.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(TrailFilterTest, LonePixelSpreadsOverItsNeighboursAndFades)
{
    QImage image = transparentImage(11, 11);
    image.setPixel(5, 5, 0xFFFFFFFF);
    TrailFilter().apply(image);
    // [1 2 1] / 4 across and down, then × 0.95; floors may take a step or two off.
    struct Expected { int dx, dy; double alpha; };
    // The centre keeps 4/16 of 255, about 61 after the fade, a side neighbour gets 2/16, about 30,
    // and a corner 1/16, about 15. Two pixels away is out of reach of one pass.
    for (const Expected &at : {Expected{0, 0, 255 * 4 / 16.0}, Expected{1, 0, 255 * 2 / 16.0},
                               Expected{0, -1, 255 * 2 / 16.0}, Expected{-1, 1, 255 / 16.0},
                               Expected{2, 0, 0}, Expected{0, 2, 0}}) {
        const QRgb pixel = image.pixelColor(5 + at.dx, 5 + at.dy).rgba();
        EXPECT_NEAR(qAlpha(pixel), at.alpha * 0.95, 2.5) << at.dx << "," << at.dy;
        EXPECT_EQ(qRed(image.pixel(5 + at.dx, 5 + at.dy)), qAlpha(image.pixel(5 + at.dx, 5 + at.dy)))
            << "white stays white (premultiplied: red = alpha)";
    }
}

TEST(TrailFilterTest, FadeKeepsTheColourOfAnEvenArea)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 102, 0));
    TrailFilter().apply(image);
    const QColor middle = image.pixelColor(10, 10); // unpremultiplied
    EXPECT_NEAR(middle.alpha(), 255 * 0.95, 1.5);
    EXPECT_NEAR(middle.red(), 255, 2);
    EXPECT_NEAR(middle.green(), 102, 2);
    EXPECT_EQ(middle.blue(), 0);
    // A pixel in the first column has no left neighbour and so loses a quarter of the weight:
    // about 182 against 242 in the middle.
    EXPECT_LT(alphaAt(image, 0, 10), alphaAt(image, 10, 10)) << "beyond the edge is transparent";
}

TEST(TrailFilterTest, NothingWrapsRoundTheEdges)
{
    QImage image = transparentImage(8, 6);
    image.setPixel(0, 0, 0xFFFFFFFF);
    image.setPixel(7, 5, 0xFFFFFFFF);
    TrailFilter().apply(image);
    // With wrapping, the lit corner at (0, 0) would leak into (7, 0) along its row and into (0, 5)
    // along its column.
    EXPECT_EQ(alphaAt(image, 7, 0), 0);
    EXPECT_EQ(alphaAt(image, 0, 5), 0);
    EXPECT_EQ(alphaAt(image, 3, 3), 0);
    EXPECT_GT(alphaAt(image, 1, 1), 0);
    EXPECT_GT(alphaAt(image, 6, 4), 0);
}

TEST(TrailFilterTest, TrailsFadeToNothingLeavingNoGhost)
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    TrailFilter filter;
    int passes = 0;
    const QImage clear = transparentImage(30, 30);
    // The limit of 200 turns a trail that never clears into a failed comparison instead of an
    // endless loop. Such a ghost comes from rounding to nearest: 1 × 0.95 would stay 1 for ever,
    // so the filter has to round down.
    while (image != clear && passes < 200) {
        filter.apply(image);
        ++passes;
    }
    EXPECT_EQ(image, clear);
    EXPECT_GT(passes, 40) << "a fade of about 5 % a frame, not a cut";
}

TEST(TrailFilterTest, SinglePixelAndSingleRowImages)
{
    for (const QSize size : {QSize(1, 1), QSize(5, 1), QSize(1, 5)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        TrailFilter().apply(image);
        // With no neighbours at all the single pixel keeps 4/16, about 60. The end of a row or
        // column of five keeps 6/16, about 90.
        EXPECT_GT(alphaAt(image, 0, 0), 0) << size.width() << "x" << size.height();
        EXPECT_LT(alphaAt(image, 0, 0), 255);
    }
}

} // namespace
