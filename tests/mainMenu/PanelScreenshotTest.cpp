/*
 * Renders dialogs over the table background, saves each picture and probes a few pixels to see
 * that the box was drawn. The fixture puts the table in the scene; a test then adds a panel, shows
 * it and advances TimerService by a whole fade before it calls render(). The picture goes on to
 * expectBoxDrawn(), which compares a point in the box with one beside it. Tests that change the
 * window size must resize the scene and the table together and pass the new height to render().
 */
#include "library/core/GlobalVars.h"
#include "library/display/BackgroundDisplay.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/ScrollablePanelWithList.h"
#include "library/records/PlayerRecord.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"
#include "mainMenu/CreditsPanel.h"
#include "mainMenu/HotkeysPanel.h"
#include "mainMenu/PokerSquareHelpPanel.h"
#include "mainMenu/StartGamePanel.h"
#include "mainMenu/SystemRequirementsPanel.h"
#include "mainMenu/TerminologyPanel.h"
#include "mainMenu/VersionHistoryPanel.h"
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"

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

    // The table goes in first, so panels added later with the same z value are stacked above it.
    // The scene rectangle is set explicitly, which keeps it from growing with the items.
    PanelScreenshotTest()
    {
        scene.setSceneRect(0, 0, WIDTH, HEIGHT);
        table = AdvancedClip::create<BackgroundDisplay>();
        table->setActualSize(WIDTH, HEIGHT);
        scene.addItem(table);
    }

    // Width follows the scene rectangle but height does not: a test that alters the scene's height
    // has to pass it, or the picture is made 480 high.
    QImage render(const QString &fileName, int height = HEIGHT)
    {
        QImage image = saveSceneShot(scene, QSize(int(scene.sceneRect().width()), height), fileName);
        EXPECT_FALSE(image.isNull()) << "saved";
        return image;
    }

    // The slate box leans blue, the shaded felt beside it green.
    static void expectBoxDrawn(const QImage &image, QPoint insideBox, QPoint outsideBox)
    {
        // Both points are pixels of the image, not scene coordinates; they agree while the scene
        // starts at 0,0 and the image has its size.
        const QRgb box = image.pixel(insideBox);
        const QRgb table = image.pixel(outsideBox);
        // Blue may fall at most 1 below green: with green 50, blue 49 passes and 48 fails.
        EXPECT_GT(qBlue(box), qGreen(box) - 2) << "inside the box";
        EXPECT_GT(qGreen(table), qBlue(table)) << "beside the box";
        // A green of 63 is the brightest that passes, so bare felt without the backdrop's shade
        // should not get through.
        EXPECT_LT(qGreen(table), 0x40) << "the table is shaded by the backdrop";
    }

    // Declared before the scene, so it is destroyed after the scene has deleted its items.
    StylesInstalled styles;
    QGraphicsScene scene;
    // Owned by the scene; kept here so that tests can resize it.
    BackgroundDisplay *table;
};

TEST_F(PanelScreenshotTest, MessageBox)
{
    // The callback does nothing, as no button is pressed in this test.
    auto *popUp = AdvancedClip::create<OkPopUpPanel>(nullptr, [] {});
    scene.addItem(popUp);
    popUp->setSize(WIDTH, HEIGHT);
    popUp->setText(QStringLiteral("Error"),
                   QStringLiteral("The server could not be reached. Your games are kept on this device and will be "
                                  "sent the next time you play online. <b>Names</b> show as typed."));
    popUp->setShown(true);
    // One interval for each step brings the fade to its end, so the pixels are not read from a
    // half-transparent box.
    TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
    QImage image = render(QStringLiteral("OkPopUpPanel.png"));
    // The probes are (250, 260) in the box and (20, 20) near the window's corner.
    expectBoxDrawn(image, QPoint(WIDTH / 2 - 150, HEIGHT / 2 + 20), QPoint(20, 20));
}

TEST_F(PanelScreenshotTest, ListDialogScrolling)
{
    QDomDocument document;
    // The panel is built from the document's root element, so text that fails to parse must end
    // the test here.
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
    // The frame clock is separate from TimerService: advancing the fade does not step it, so one
    // frame is run before the picture.
    FrameClock::instance().stepFrame();
    QImage image = render(QStringLiteral("ScrollablePanelWithList.png"));
    // With margins of 10 the box spans y 10 to 470. The probe at y 20 is just inside its top, the
    // next one at 467 just inside its bottom, and 476 is already table.
    expectBoxDrawn(image, QPoint(WIDTH / 2, 20), QPoint(40, 20));
    // Taller than the window allows: the box fills it but for 10 above and below.
    expectBoxDrawn(image, QPoint(WIDTH / 2, HEIGHT - 13), QPoint(WIDTH / 2, HEIGHT - 4));
}

// The help page of a game with a scoring table, on a window tall enough to
// show all of it, and the page of another on a low window, scrolling.
TEST_F(PanelScreenshotTest, HelpPagesWithScoringTables)
{
    const QString edition = GlobalVars::VERSION;
    GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
    auto store = std::make_shared<SharedObject>();
    auto player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    store->setCurrentPlayer(player);
    auto record = std::make_shared<GameRecord>();
    record->isFavourite = true;
    // One win here and seven losses below give the page eight plays to work from.
    record->stats->winsData << std::make_shared<PlayRecord>(16, 95, 64, PlayRecord::STATUS_ON_SERVER);
    for (int loss = 0; loss < 7; ++loss)
        record->stats->lossesData << std::make_shared<PlayRecord>(16, 80, 40, PlayRecord::STATUS_ON_SERVER);
    // The key is the name later given to displayGame(), which ties this record to the page on the
    // picture.
    player->gameData.insert(QStringLiteral("cribbageSquare"), record);

    auto *page = AdvancedClip::create<StartGamePanel>(store);
    scene.addItem(page);
    const int tall = 1000;
    // Scene and table grow together; otherwise the table would end at 480 and leave the lower part
    // of the picture without felt.
    scene.setSceneRect(0, 0, WIDTH, tall);
    table->setActualSize(WIDTH, tall);
    page->displayGame(QStringLiteral("cribbageSquare"), true);
    page->setShown(true);
    TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
    // The height is passed because render() would otherwise use 480 and not 1000.
    QImage image = render(QStringLiteral("StartGamePanel-cribbageSquare.png"), tall);
    expectBoxDrawn(image, QPoint(WIDTH / 2, 200), QPoint(40, 20));
    auto *scoring = page->childAs<AdvancedClip>(QStringLiteral("panel.panel.scrollStage.scrollerContent"));
    PokerSquareHelpPanel *cribbage = nullptr;
    // Looks for the scoring table among the scroller's children. toGraphicsObject() gives null for
    // plain items and qobject_cast passes null through, so other kinds of children are simply
    // skipped. Hidden tables are ignored too.
    for (QGraphicsItem *item : scoring->childItems()) {
        auto *shown = qobject_cast<PokerSquareHelpPanel *>(item->toGraphicsObject());
        if (shown && shown->isVisible())
            cribbage = shown;
    }
    ASSERT_NE(cribbage, nullptr);
    // Takes a point 30 in from the table's left edge, at the height of the line under its header.
    // Picture and scene have the same size and origin, so the scene point serves as a pixel
    // position.
    const QPoint line = cribbage->mapToScene(QPointF(30, cribbage->headerHeight())).toPoint();
    // Checked before the pixel is read, because a position outside the image has no valid pixel.
    ASSERT_LT(line.y(), tall) << "the whole table is on the picture";
    // White at half strength adds about 127 to whatever lies beneath, so the line exceeds 0x70
    // (112) even on a very dark box.
    EXPECT_GT(qRed(image.pixel(line)), 0x70) << "the header line, white at half strength";

    scene.setSceneRect(0, 0, WIDTH, HEIGHT);
    table->setActualSize(WIDTH, HEIGHT);
    // The page is already fully shown, so switching to another game needs no further fade before
    // the picture.
    page->displayGame(QStringLiteral("pokerSquareAmerican"), false);
    image = render(QStringLiteral("StartGamePanel-pokerSquareAmerican-help.png"));
    expectBoxDrawn(image, QPoint(WIDTH / 2, 200), QPoint(40, 20));
    expectBoxDrawn(image, QPoint(WIDTH / 2, HEIGHT - 13), QPoint(WIDTH / 2, HEIGHT - 4));
    // TimerService is shared by the whole process, so the fade-out is run to its end here and not
    // left for a later test.
    page->setShown(false);
    TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
    GlobalVars::VERSION = edition;
}

TEST_F(PanelScreenshotTest, CreditsTerminologyHotkeysRequirementsAndHistoryOnTheSmallestWindow)
{
    const int width = 600;
    const int height = 400;
    scene.setSceneRect(0, 0, width, height);
    table->setActualSize(width, height);
    // The panels are all created up front, but the loop puts them in the scene one at a time, so
    // each picture shows a single dialog.
    const struct
    {
        Panel *panel;
        const char *file;
    } panels[] = {
        {AdvancedClip::create<CreditsPanel>(), "CreditsPanel.png"},
        {AdvancedClip::create<TerminologyPanel>(), "TerminologyPanel.png"},
        {AdvancedClip::create<HotkeysPanel>(), "HotkeysPanel.png"},
        {AdvancedClip::create<SystemRequirementsPanel>(), "SystemRequirementsPanel.png"},
        {AdvancedClip::create<VersionHistoryPanel>(), "VersionHistoryPanel.png"},
    };
    for (const auto &c : panels) {
        // Adds the file name to failure messages, which would otherwise not tell which panel
        // failed.
        SCOPED_TRACE(c.file);
        scene.addItem(c.panel);
        c.panel->setSize(width, height);
        c.panel->setShown(true);
        TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
        QImage image = render(QString::fromLatin1(c.file), height);
        // At 600 by 400 the probes are (500, 200) in the box and (4, 4) in the corner, so the box
        // must reach well to the right of centre.
        expectBoxDrawn(image, QPoint(width / 2 + 200, height / 2), QPoint(4, 4));
        // Removing the panel hands ownership back from the scene, so it is deleted here and is
        // gone before the next picture.
        scene.removeItem(c.panel);
        delete c.panel;
    }
}

} // namespace
