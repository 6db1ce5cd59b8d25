/*
 * Stages the game screen in five situations, draws each into an image saved under its own name,
 * and probes single pixels in three of them to tell felt, bars and covering panels apart. Each
 * test first plays a little, then may raise a signal or press a key before it renders, so the
 * picture shows the state that step left.
 */
#include "gameScreen/Game.h"
#include "gameScreen/GameOverPanel.h"
#include "gameScreen/StatsPanel.h"
#include "gameScreen/WonGamePanel.h"
#include "library/display/ButtonClip.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include "support/GameFixture.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QPainter>

namespace {

// What a player sees of the game screen, saved for a reviewer.
class GameScreenshotTest : public GameFixture
{
protected:
    QImage render(const QString &fileName)
    {
        QImage image = saveSceneShot(scene, QSize(WIDTH, HEIGHT), fileName);
        EXPECT_FALSE(image.isNull()) << "saved";
        return image;
    }

    // A dealt table with a few cards turned from the stock and the clock run on.
    void play()
    {
        start();
        for (int move = 0; move < 3; ++move)
            stockMove();
        // 83000 milliseconds put 01:23 on the clock.
        TimerService::instance().advance(83000);
    }

    // The two tests exclude each other: felt needs green more than 10 above blue, a bar needs blue
    // at least equal to green. A pixel of 30, 90, 50 is felt, and white is neither.
    static bool isFelt(QRgb pixel) { return qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 10; }
    static bool isBar(QRgb pixel) { return qBlue(pixel) >= qGreen(pixel) && qRed(pixel) < 0x40; }
};

TEST_F(GameScreenshotTest, DealtTable)
{
    play();
    const QImage image = render(QStringLiteral("GameScreen.png"));
    EXPECT_TRUE(isBar(image.pixel(WIDTH / 2, 16))) << "the top bar";
    EXPECT_TRUE(isBar(image.pixel(WIDTH / 2 - 60, HEIGHT - 4))) << "the bottom bar";
    EXPECT_TRUE(isFelt(image.pixel(20, HEIGHT / 2))) << "the felt between the bars";
    EXPECT_FALSE(isFelt(image.pixel(WIDTH / 2, 300))) << "cards on the table";
}

TEST_F(GameScreenshotTest, NoMovesLeft)
{
    play();
    emit engine()->gameLost();
    const QImage image = render(QStringLiteral("GameScreenNoMovesLeft.png"));
    const GameOverPanel *notice = game->gameOverPanel();
    // The notice's own position serves as the image coordinate, 40 pixels in from its corner,
    // where bare felt would mean that nothing covers the table.
    EXPECT_FALSE(isFelt(image.pixel(notice->x() + 40, notice->y() + 40)));
}

TEST_F(GameScreenshotTest, PauseMenu)
{
    play();
    key(Qt::Key_P);
    const QImage image = render(QStringLiteral("GameScreenPauseMenu.png"));
    // DealtTable finds felt at this very point, so a green below 64 comes from the shading.
    EXPECT_LT(qGreen(image.pixel(20, HEIGHT / 2)), 0x40) << "the table shaded by the menu's backdrop";
}

TEST_F(GameScreenshotTest, StatisticsPanel)
{
    play();
    key(Qt::Key_N);
    // The question does not cover a deal that has not begun; answer it for the picture's figures.
    emit game->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"))->clicked();
    stockMove();
    stats->setSize(WIDTH, HEIGHT);
    key(Qt::Key_S);
    render(QStringLiteral("GameScreenStatistics.png"));
}

TEST_F(GameScreenshotTest, WonWindowWithFireworks)
{
    play();
    ScriptedRandom sparks({0.15, 0.62, 0.38, 0.91, 0.27, 0.74, 0.05, 0.49, 0.83, 0.56, 0.33});
    // A win leaves the fireworks still while animations are off, so the option is set before the
    // win is reported.
    player->options->showAnimations = true;
    engine()->pause();
    emit engine()->gameWon();
    game->wonWindow()->displayStats(QStringLiteral("klondikeDeal1"), true);
    TimerService::instance().advance(2600);
    render(QStringLiteral("GameScreenWon.png"));
    game->wonWindow()->setShown(false);
    TimerService::instance().advance(100);
}

} // namespace
