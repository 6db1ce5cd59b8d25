/*
 * Draws a message box and a scrolling list dialog over the table background in a graphics scene,
 * saves a picture of each and checks a few of its pixels. The fixture prepares the scene and the
 * background, then a test adds its panel, sizes it to the scene and shows it. Fading runs on
 * TimerService, which the test advances by hand, so the picture has to be taken after that step.
 */
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"
#include "library/display/BackgroundDisplay.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"
#include "panels/OkPopUpPanel.h"
#include "panels/ScrollablePanelWithList.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a player sees: each dialog over the felt table, saved for a reviewer.
class PanelScreenshotTest : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 480;

    PanelScreenshotTest()
    {
        // A fixed rectangle keeps the scene from growing with its items, so scene coordinates and
        // the pixels checked later stay the same.
        scene.setSceneRect(0, 0, WIDTH, HEIGHT);
        table = AdvancedClip::create<BackgroundDisplay>();
        table->setActualSize(WIDTH, HEIGHT);
        scene.addItem(table);
    }

    QImage render(const QString &fileName)
    {
        QImage image = saveSceneShot(scene, QSize(WIDTH, HEIGHT), fileName);
        EXPECT_FALSE(image.isNull()) << "saved";
        return image;
    }

    // The slate box leans blue, the shaded felt beside it green.
    static void expectBoxDrawn(const QImage &image, QPoint insideBox, QPoint outsideBox)
    {
        const QRgb box = image.pixel(insideBox);
        const QRgb table = image.pixel(outsideBox);
        // The margin lets blue fall one step short of green: with green at 40, blue 39 passes and
        // 38 fails.
        EXPECT_GT(qBlue(box), qGreen(box) - 2) << "inside the box";
        EXPECT_GT(qGreen(table), qBlue(table)) << "beside the box";
        EXPECT_LT(qGreen(table), 0x40) << "the table is shaded by the backdrop";
    }

    // Declared before the scene, so the styles are set up before any item exists and outlive the
    // scene's items.
    StylesInstalled styles;
    QGraphicsScene scene;
    // The scene owns the item once it is added; this pointer must not be deleted here.
    BackgroundDisplay *table;
};

TEST_F(PanelScreenshotTest, MessageBox)
{
    auto *popUp = AdvancedClip::create<OkPopUpPanel>(nullptr, [] {});
    scene.addItem(popUp);
    popUp->setSize(WIDTH, HEIGHT);
    popUp->setText(QStringLiteral("Error"),
                   QStringLiteral("The server could not be reached. Your games are kept on this device and will be "
                                  "sent the next time you play online. <b>Names</b> show as typed."));
    popUp->setShown(true);
    // One advance covers the whole fade. A picture taken earlier would show the box and the
    // backdrop at part strength, and the limit on the table's green could fail.
    TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
    QImage image = render(QStringLiteral("OkPopUpPanel.png"));
    expectBoxDrawn(image, QPoint(WIDTH / 2 - 150, HEIGHT / 2 + 20), QPoint(20, 20));
}

TEST_F(PanelScreenshotTest, ListDialogScrolling)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<items><header>VERSION HISTORY</header>"
        "<title>What changed in each version of the program, newest first.</title>"
        "<item>Version 2.1: smoother scrolling of long lists with a finger, and a scroll bar you can drag.</item>"
        "<item>Version 2.0: every game keeps its statistics per player, and favourites are synchronised.</item>"
        "<item>Version 1.9: new backgrounds for the table: ocean, burgundy, walnut and slate.</item>"
        "<item>Version 1.8: help pages for every game, with the layout, the goal and the controls.</item>"
        "<item>Version 1.7: automatic moves to the foundations can be switched off in the settings.</item>"
        "<item>Version 1.6: undo and redo without limit.</item>"
        "<item>Version 1.5: faster dealing, and a choice of card speeds.</item>"
        "<item>Version 1.4: the statistics panel shows the best and the average score of each game.</item>"
        "<item>Version 1.3: the card backs and the table can be chosen.</item>"
        "<item>Version 1.2: games can be marked as favourites.</item>"
        "<item>Version 1.1: thirty more games.</item>"
        "<item>Version 1.0: first release.</item></items>")));
    auto *list = AdvancedClip::create<ScrollablePanelWithList>(nullptr, document.documentElement());
    scene.addItem(list);
    list->setSize(WIDTH, HEIGHT);
    list->setShown(true);
    TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
    // The list dialog also gets one step of the frame clock before its picture, which the message
    // box does without.
    FrameClock::instance().stepFrame();
    QImage image = render(QStringLiteral("ScrollablePanelWithList.png"));
    // The bottom edge is expected at 480 - 10 = 470, so the second pair of points straddles it:
    // 467 is in the box, 476 below it.
    expectBoxDrawn(image, QPoint(WIDTH / 2, 20), QPoint(40, 20));
    // Taller than the window allows: the box fills it but for 10 above and below.
    expectBoxDrawn(image, QPoint(WIDTH / 2, HEIGHT - 13), QPoint(WIDTH / 2, HEIGHT - 4));
}

} // namespace
