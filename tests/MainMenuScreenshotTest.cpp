/*
 * Draws the guest's menu into an image at two window sizes, saves the picture and probes a few
 * pixels. The probes compare colours loosely instead of matching a stored picture, so small
 * drawing differences do not fail the test.
 */
#include "support/MainMenuFixture.h"
#include "support/TestOutput.h"

#include "GameList.h"
#include "panels/MainMenuBackgroundDisplay.h"
#include "panels/MenuItem.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Size
{
    int width;
    int height;
};

class MainMenuScreenshotTest : public ::testing::TestWithParam<Size>
{
};

// What a player sees on first start, saved for a reviewer at the widest and the narrowest sizes.
TEST_P(MainMenuScreenshotTest, TheGuestsMenu)
{
    const Size size = GetParam();
    MainMenuFixture fixture(size.width, size.height);
    MainMenuProbe *menu = fixture.start();
    // Scene and image have the same size, so render() does not scale, and a scene coordinate below
    // is also a pixel coordinate.
    fixture.stage.scene()->setSceneRect(0, 0, size.width, size.height);

    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    fixture.stage.scene()->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    painter.end();
    ASSERT_TRUE(image.save(testOutputPath(QStringLiteral("MainMenu-%1x%2.png").arg(size.width).arg(size.height))));

    // The felt shows beside the list, the slate bars above and below it, and the first row under the header.
    const QRgb felt = image.pixel(size.width - 8, size.height / 2);
    // Green must lead red by more than 15, which a grey or black pixel cannot do.
    EXPECT_GT(qGreen(felt), qRed(felt) + 15) << "felt beside the list";
    for (int y : {10, size.height - 10}) {
        const QRgb bar = image.pixel(size.width / 2, y);
        // Allows blue to lie up to 4 below green, so a nearly neutral grey passes but a clearly
        // green pixel does not.
        EXPECT_GE(qBlue(bar), qGreen(bar) - 4) << "a slate bar at " << y;
    }
    const MenuItem *first = menu->gameList->allGameMenuItems().getItemAt(0);
    const QPointF nameAt = first->mapToScene(QPointF(60, 17));
    bool lightText = false;
    // Scans 60 pixels of one row, from 20 left of the point to 39 right of it, because a single
    // pixel could fall between letters. One grey value above 200 is enough.
    for (int x = int(nameAt.x()) - 20; x < int(nameAt.x()) + 40; ++x)
        lightText = lightText || qGray(image.pixel(x, int(nameAt.y()))) > 200;
    EXPECT_TRUE(lightText) << "the first game's name is drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuScreenshotTest, ::testing::Values(Size{1024, 600}, Size{600, 400}),
                         [](const ::testing::TestParamInfo<Size> &info) {
                             // Names the cases by size, such as 1024x600.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
