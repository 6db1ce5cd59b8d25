/*
 * Checks that a backdrop shows the right theme at the right size even though the pictures behind
 * it are shared through QPixmapCache. Each case paints backdrops into images, switches one to the
 * theme under test, and compares it with another painted after the cache is cleared. The centre
 * colour is checked as well, since two equal pictures could both be wrong.
 */
#include "library/display/BackgroundDisplay.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage painted(BackgroundDisplay &backdrop, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent leaves alpha 0 wherever the backdrop fails to draw, which the
    // alpha checks rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Option and widget are null, which holds paint() to working without them.
    backdrop.paint(&painter, nullptr, nullptr);
    return image;
}

// The weave lays faint specks over the gradient: colours are compared loosely.
bool near(QColor seen, QColor expected)
{
    // The tolerance is per channel: against 0x1d5e2e, whose red is 29, a red from 15 to 43 passes.
    constexpr int SPECK = 14;
    return std::abs(seen.red() - expected.red()) <= SPECK && std::abs(seen.green() - expected.green()) <= SPECK
           && std::abs(seen.blue() - expected.blue()) <= SPECK && seen.alpha() == 255;
}

struct ThemeCase
{
    QString theme;
    QColor centre;
    QSize size;
};

class BackgroundDisplayThemeTest : public ::testing::TestWithParam<ThemeCase>
{
};

std::unique_ptr<BackgroundDisplay> backdropOf(QSize size, const QString &theme = QStringLiteral("felt"))
{
    auto backdrop = std::unique_ptr<BackgroundDisplay>(AdvancedClip::create<BackgroundDisplay>());
    backdrop->setActualSize(size.width(), size.height());
    backdrop->gotoAndStop(theme);
    return backdrop;
}

// Backdrops share the picture of a theme at a size: one that showed another
// theme before, next to a backdrop of its new theme at another size, shows
// exactly what a backdrop drawn afresh shows.
TEST_P(BackgroundDisplayThemeTest, ShowsItsThemeAsOneDrawnAfresh)
{
    const ThemeCase &param = GetParam();
    auto backdrop = backdropOf(param.size);
    painted(*backdrop, param.size);
    // Same theme and height but half the width, painted first so that its picture is already
    // cached when the backdrop switches. A cache that mixed up sizes would hand over this one.
    auto neighbour = backdropOf(QSize(param.size.width() / 2, param.size.height()), param.theme);
    painted(*neighbour, param.size);
    backdrop->gotoAndStop(param.theme);
    const QImage image = painted(*backdrop, param.size);

    // Without clearing, the new backdrop could get the same cached picture, and the comparison
    // would prove nothing.
    QPixmapCache::clear();
    EXPECT_EQ(image, painted(*backdropOf(param.size, param.theme), param.size));
    const QColor centre = image.pixelColor(param.size.width() / 2, param.size.height() / 2);
    EXPECT_TRUE(near(centre, param.centre)) << centre.name().toStdString();
    EXPECT_EQ(image.pixelColor(param.size.width() - 1, param.size.height() - 1).alpha(), 255)
        << "drawn to the last pixel";
}

// The theme also serves as the test's name, which must be unique and made of letters, digits or
// underscores; a second size for a theme would need another naming.
INSTANTIATE_TEST_SUITE_P(Themes, BackgroundDisplayThemeTest,
                         ::testing::Values(ThemeCase{QStringLiteral("felt"), QColor(0x1d5e2e), QSize(400, 300)},
                                           ThemeCase{QStringLiteral("ocean"), QColor(0x1d4a6e), QSize(400, 300)},
                                           ThemeCase{QStringLiteral("burgundy"), QColor(0x6a1f2b), QSize(160, 90)},
                                           ThemeCase{QStringLiteral("slate"), QColor(0x3d4650), QSize(640, 200)}),
                         [](const ::testing::TestParamInfo<ThemeCase> &info) { return info.param.theme.toStdString(); });

} // namespace
