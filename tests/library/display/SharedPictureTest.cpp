/*
 * Checks that a clip drawn through a scene looks like its vector frame rendered directly at the
 * same place and size. Each case first draws and deletes clips at other scales, then renders the
 * clip under test into one image and the asset's own frame into another, and compares the two. The
 * asset comes from the one shared register, so whatever those earlier clips left there is in play.
 */
#include "library/display/AssetRegister.h"
#include "library/display/SvgClip.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The mean difference of the colour channels of two images of one size, from 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                     + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Divides by four channels for each pixel, so the result stays within the range of a single
    // channel.
    return total / (4.0 * a.width() * a.height());
}

struct ScaleCase
{
    const char *name;
    qreal scale;
    int frame;
};

class SharedPictureTest : public ::testing::TestWithParam<ScaleCase>
{
};

// A clip draws its frame from the shared picture as its own drawing would
// show at its size, whatever its scale; clips drawn before at other scales
// and frames leave it unchanged.
TEST_P(SharedPictureTest, AClipShowsItsFrameAtItsOwnScale)
{
    const ScaleCase &param = GetParam();
    const AssetRegister::SvgAsset *asset = AssetRegister::instance().svg(QStringLiteral("FavouriteStar"));
    ASSERT_TRUE(asset);
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 120, 120);
    // Each clip is really rendered, not just created, so that its drawing has been asked for at
    // that scale before the clip under test comes.
    for (const qreal other : {1.0, 0.5, 1.7}) {
        auto *before = AdvancedClip::create<SvgClip>(QStringLiteral("FavouriteStar"));
        before->setScale(other);
        scene.addItem(before);
        QImage scratch(120, 120, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        scene.render(&painter, QRectF(0, 0, 120, 120), QRectF(0, 0, 120, 120));
        painter.end();
        delete before;
    }

    auto clip = std::unique_ptr<SvgClip>(AdvancedClip::create<SvgClip>(QStringLiteral("FavouriteStar")));
    clip->gotoAndStop(param.frame);
    clip->setScale(param.scale);
    clip->setPos(10, 10);
    scene.addItem(clip.get());
    QImage shown(120, 120, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    scene.render(&painter, QRectF(0, 0, 120, 120), QRectF(0, 0, 120, 120));
    painter.end();
    // Taken out of the scene because the unique_ptr owns the clip; a scene deletes the items it
    // still holds.
    scene.removeItem(clip.get());

    QImage drawn(120, 120, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter direct(&drawn);
    direct.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Clips count frames from 1 and the asset from 0, so frame 3 of the clip is index 2 here. The
    // target starts at the clip's position and has the asset's size times the scale.
    asset->frame(param.frame - 1)->render(&direct, QRectF(QPointF(10, 10), asset->size * param.scale));
    direct.end();
    // Leaves room for small differences along smoothed edges. The mean is taken over the whole
    // image, empty pixels included.
    EXPECT_LT(meanDifference(shown, drawn), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SharedPictureTest,
                         ::testing::Values(ScaleCase{"Whole", 1, 1}, ScaleCase{"Shrunk", 0.63, 1},
                                           ScaleCase{"Grown", 2, 3}, ScaleCase{"OtherFrame", 1, 3}),
                         [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

} // namespace
