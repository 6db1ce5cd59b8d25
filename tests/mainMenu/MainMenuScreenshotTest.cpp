/*
 * Renders the menu's scene into images at several window sizes, saves them as PNG files and checks
 * chosen pixels and positions. No stored picture is compared: colours are tested by loose
 * thresholds, which tolerate differences in fonts and smoothing. One suite looks at the untouched
 * first start; the other opens the longest filter list, drags it to its end and chooses the last
 * entry. Both make scene coordinates equal to image pixels, so a position mapped to the scene can
 * be read straight from the image.
 */
#include "support/MainMenuFixture.h"
#include "support/TestOutput.h"

#include "library/display/ScrollableClip.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/utils/TimerService.h"
#include "mainMenu/FilterDropDown.h"
#include "mainMenu/FilterEntryDisplay.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/PlateDisplay.h"
#include "support/SceneInput.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The window size in pixels that both suites take as their parameter.
struct Size
{
    int width;
    int height;
};

// Holds no state: the window size goes into the fixture's constructor, so each test builds its
// fixture once it has read its parameter.
class MainMenuScreenshotTest : public ::testing::TestWithParam<Size>
{
};

// What a player sees on first start, saved for a reviewer at the widest and the narrowest sizes.
TEST_P(MainMenuScreenshotTest, TheGuestsMenu)
{
    const Size size = GetParam();
    MainMenuFixture fixture(size.width, size.height);
    MainMenuProbe *menu = fixture.start();
    // Fixes the scene to the window with its origin at 0, 0. Together with the equal source and
    // target rectangles of render(), one scene unit becomes one pixel.
    fixture.stage.scene()->setSceneRect(0, 0, size.width, size.height);

    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    // What the scene fails to paint stays black, and black does not pass the felt check below,
    // whose green must exceed red by more than 15.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    fixture.stage.scene()->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    // Ends painting before the image is saved and its pixels are read.
    painter.end();
    ASSERT_TRUE(image.save(testOutputPath(QStringLiteral("MainMenu-%1x%2.png").arg(size.width).arg(size.height))));

    // The felt shows beside the list, the slate bars above and below it, and the first row under the header.
    const QRgb felt = image.pixel(size.width - 8, size.height / 2);
    EXPECT_GT(qGreen(felt), qRed(felt) + 15) << "felt beside the list";
    for (int y : {10, size.height - 10}) {
        const QRgb bar = image.pixel(size.width / 2, y);
        // Slate is told by its blue, which may fall short of green by 4 at most: with green at 60,
        // a blue of 56 passes and 55 does not.
        EXPECT_GE(qBlue(bar), qGreen(bar) - 4) << "a slate bar at " << y;
    }
    const MenuItem *first = menu->gameList->allGameMenuItems().getItemAt(0);
    const QPointF nameAt = first->mapToScene(QPointF(60, 17));
    bool lightText = false;
    // Looks along 60 pixels of one line through the name, since a single pixel could fall between
    // two letters. One pixel lighter than 200 is enough.
    for (int x = int(nameAt.x()) - 20; x < int(nameAt.x()) + 40; ++x)
        lightText = lightText || qGray(image.pixel(x, int(nameAt.y()))) > 200;
    EXPECT_TRUE(lightText) << "the first game's name is drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuScreenshotTest, ::testing::Values(Size{1024, 600}, Size{600, 400}),
                         [](const ::testing::TestParamInfo<Size> &info) {
                             // Becomes part of the test's name, such as 600x400; it holds letters
                             // and digits alone because GoogleTest does not accept other signs
                             // such as a hyphen there.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class FilterListScreenshotTest : public ::testing::TestWithParam<Size>
{
};

// The longest list, TYPE's, opened on a small window: it ends above the
// bottom bar, and a finger drags its last entry into view and chooses it.
TEST_P(FilterListScreenshotTest, EveryTypeCanBeReachedAndChosen)
{
    const Size size = GetParam();
    MainMenuFixture fixture(size.width, size.height);
    MainMenuProbe *menu = fixture.start();
    QGraphicsScene &scene = *fixture.stage.scene();
    scene.setSceneRect(0, 0, size.width, size.height);
    SceneInput input(scene);
    auto tap = [&input](const QGraphicsItem *item) { input.tap(item->mapToScene(item->boundingRect().center())); };
    // Finds an entry by its text among those visible now. Hidden ones are skipped because a closed
    // list keeps its entries; with no match the result is null.
    auto entry = [menu](const QString &text) -> FilterEntryDisplay * {
        for (FilterEntryDisplay *each : menu->filterSubDropDown->entries() + menu->filterMainDropDown->entries()) {
            if (each->text() == text && each->isVisible())
                return each;
        }
        return nullptr;
    };
    // TYPE has to be chosen in the main filter first, as that choice decides which entries the
    // second list offers.
    tap(menu->mainMenu->filterMain);
    tap(entry(QStringLiteral("TYPE")));
    tap(menu->mainMenu->filterSub);
    FilterDropDown *list = menu->filterSubDropDown;
    ASSERT_TRUE(list->isVisible());

    // The list's window and not its content, so it stays put during the drag and can serve as the
    // frame in which the last entry has to appear.
    const QRectF shown = list->list()->mapRectToScene(list->list()->viewRect());
    const qreal barTop = menu->mainMenu->bottomBar->scenePos().y();
    EXPECT_LE(shown.bottom(), barTop) << "the list ends above the bottom bar";
    FilterEntryDisplay *last = entry(QStringLiteral("WEAVER"));
    ASSERT_NE(last, nullptr);
    // The bar shows when the entries do not fit, so on a large window this part may be passed
    // over.
    if (list->scrollPane()->scrollBar()->isVisible()) {
        // The bar's strip beside the entries keeps its presses from the rows under the list.
        const MenuItem *under = menu->gameList->allGameMenuItems().getItemAt(0);
        // Two units inside the right edge and level with the middle of the first game's row: a tap
        // that fell through the list would start that game.
        const QPointF strip(shown.right() - 2, under->mapToScene(under->boundingRect().center()).y());
        ASSERT_TRUE(shown.contains(strip));
        input.tap(strip);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(menu->currentGameName.isEmpty()) << "no game started from under the list";
    }
    // Dragged up by a finger from the first entry, as far as it goes.
    const QPointF from = list->entries().first()->mapToScene(QPointF(40, 15));
    input.press(from);
    // Ten moves of 40 units, 400 upwards in all, so the list sees a continued drag and not one
    // jump.
    for (int step = 1; step <= 10; ++step)
        input.moveTo(from - QPointF(0, 40 * step));
    input.release(from - QPointF(0, 400));
    // Two seconds for the list to come to rest; the entry's place is measured after that.
    TimerService::instance().advance(2000);

    const QRectF lastAt = last->mapRectToScene(last->boundingRect());
    EXPECT_TRUE(shown.contains(lastAt)) << "the last entry shows whole inside the list";
    EXPECT_TRUE(QRectF(0, 0, size.width, barTop).contains(lastAt)) << "inside the window, above the bottom bar";

    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    painter.end();
    ASSERT_TRUE(image.save(testOutputPath(QStringLiteral("MainMenu-typeList-%1x%2.png").arg(size.width).arg(size.height))));
    const QPoint text = last->textField->mapToScene(last->textField->boundingRect().center()).toPoint();
    bool drawn = false;
    for (int x = text.x() - 20; x < text.x() + 20; ++x)
        drawn = drawn || qGray(image.pixel(x, text.y())) > 200;
    EXPECT_TRUE(drawn) << "WEAVER is drawn where it stands";

    // Closes the circle: the entry can be chosen where the drag has left it, which also closes the
    // list and puts its name in the filter box.
    tap(last);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(MainMenuBackgroundDisplay::filterText(menu->mainMenu->filterSub)->text(), QStringLiteral("WEAVER"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FilterListScreenshotTest,
                         ::testing::Values(Size{600, 400}, Size{800, 600}, Size{1280, 800}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size> &info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
