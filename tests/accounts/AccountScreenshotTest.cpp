/*
 * Builds account panels over a table background in a scene without a view, saves a picture of each
 * and tests a few pixels and positions. A test adds its panel to the scene, fills it, shows it and
 * then calls render, which moves the timers past the fades before the picture is taken. Scene and
 * picture have the same size, so a scene position doubles as a pixel position.
 */
#include "accounts/BackgroundThumbnail.h"
#include "accounts/ChangeBackgroundPanel.h"
#include "accounts/GameSettingsPanel.h"
#include "accounts/LoginPanel.h"
#include "accounts/LoginRegister.h"
#include "accounts/RegisterPanel.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/display/TextField.h"
#include "library/panels/WindowStack.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"

#include <QGraphicsScene>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// What a player sees of the account screens, over the felt, saved for a reviewer.
class AccountScreenshotTest : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 600;

    AccountScreenshotTest()
    {
        // Fixed, because a scene left to itself takes its rectangle from its items, and the
        // picture would no longer line up with scene positions.
        scene.setSceneRect(0, 0, WIDTH, HEIGHT);
        auto *table = AdvancedClip::create<BackgroundDisplay>();
        table->setActualSize(WIDTH, HEIGHT);
        // The scene owns what is added to it, so the tests do not delete their panels.
        scene.addItem(table);
    }

    QImage render(const QString &fileName)
    {
        // Timers are moved by hand, here by twice the time a full fade takes, so the picture does
        // not catch a half-transparent panel. The frame step comes after that and before the
        // drawing.
        TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS * 2);
        FrameClock::instance().stepFrame();
        QImage image = saveSceneShot(scene, QSize(WIDTH, HEIGHT), fileName);
        // EXPECT and not ASSERT: a fatal check returns without a value, which a function returning
        // an image cannot do.
        EXPECT_FALSE(image.isNull()) << "saved";
        return image;
    }

    // The slate box leans blue; the pixel is inside the box, not on its text.
    static bool isBox(const QImage &image, QPoint at)
    {
        // Blue may fall up to 2 short of green, so (48, 64, 62) still counts. The bound on red,
        // 80, keeps out white and other light pixels, which the first condition alone would let
        // through.
        const QRgb pixel = image.pixel(at);
        return qBlue(pixel) >= qGreen(pixel) - 2 && qRed(pixel) < 0x50;
    }
    // Whether some pixel of the area is plainly red.
    static bool hasRed(const QImage &image, const QRect &area)
    {
        // QRect's bottom and right are the last row and column inside it, hence <=. White text is
        // not taken for red, since its green is far above 80.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) > 150 && qGreen(pixel) < 80)
                    return true;
            }
        }
        return false;
    }

    // Declared before the scene, so it is built first and outlives the scene and the items in it.
    StylesInstalled styles;
    QGraphicsScene scene;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<WindowStack> windowsOpen = std::make_shared<WindowStack>();
};

TEST_F(AccountScreenshotTest, TheLoginPanelWithOurEmblemBelowIt)
{
    auto *login = AdvancedClip::create<LoginRegister>(store, windowsOpen);
    scene.addItem(login);
    login->setSize(WIDTH, HEIGHT);
    login->showLoginPanel();
    login->loginPanel()->usernameText()->setText(QStringLiteral("Ann_Lee"));
    login->loginPanel()->passwordText()->setText(QStringLiteral("secret1"));
    const QImage image = render(QStringLiteral("LoginPanel.png"));

    const AdvancedClip *box = login->loginPanel()->childAs<AdvancedClip>(QStringLiteral("panel.panel"));
    EXPECT_TRUE(isBox(image, (box->pos() + QPointF(22, 117)).toPoint())) << "between the rows, left of the check box";
    const AdvancedClip *logo = login->loginPanel()->childAs<AdvancedClip>(QStringLiteral("panel.QuorbelLogo"));
    EXPECT_TRUE(logo->isVisible()) << "a window taller than 500";
    EXPECT_EQ(logo->y(), box->y() + box->childAs<AdvancedClip>(QStringLiteral("background"))->height() + 60);
    EXPECT_NEAR(logo->x() + logo->width() / 2, WIDTH / 2.0, 1);
}

TEST_F(AccountScreenshotTest, TheRegistrationFormAfterAnEmptyContinue)
{
    auto *login = AdvancedClip::create<LoginRegister>(store, windowsOpen);
    scene.addItem(login);
    login->setSize(WIDTH, HEIGHT);
    login->showLoginPanel();
    login->showRegisterPanel();
    RegisterPanel *form = login->registerPanel();
    form->field(QStringLiteral("usernameRegisterText"))->setText(QStringLiteral("Ann_Lee"));
    // Emits the button's signal directly, without a pointer press. With the username filled in and
    // the email left empty, one hint fails and another passes in the same picture.
    emit form->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.continueButton"))->clicked();
    const QImage image = render(QStringLiteral("RegisterPanel.png"));
    const TextField *failing = form->hint(QStringLiteral("emailErrorText"));
    const TextField *passing = form->hint(QStringLiteral("usernameErrorText"));
    EXPECT_TRUE(hasRed(image, failing->mapRectToScene(failing->boundingRect()).toRect())) << "a failing hint is red";
    EXPECT_FALSE(hasRed(image, passing->mapRectToScene(passing->boundingRect()).toRect()));
}

TEST_F(AccountScreenshotTest, TheGameSettingsOfANamedPlayer)
{
    auto ann = std::make_shared<PlayerRecord>(QStringLiteral("Ann"));
    ann->options->autoComplete = false;
    ann->options->cardMoveSpeed = 14;
    store->setCurrentPlayer(ann);
    auto *settings = AdvancedClip::create<GameSettingsPanel>(store);
    scene.addItem(settings);
    settings->setSize(WIDTH, HEIGHT);
    settings->updateSettings();
    settings->setShown(true);
    const QImage image = render(QStringLiteral("GameSettingsPanel.png"));
    const AdvancedClip *box = settings->childAs<AdvancedClip>(QStringLiteral("panel.panel"));
    EXPECT_TRUE(isBox(image, (box->pos() + QPointF(8, 60)).toPoint()));
    // Every button inside the box.
    const qreal boxRight = box->x() + box->childAs<AdvancedClip>(QStringLiteral("background"))->width();
    for (const char *name : {"userSettingsButton", "changeBackgroundButton", "syncButton", "okButton", "cancelButton"}) {
        const AdvancedClip *button = box->childAs<AdvancedClip>(QLatin1String(name));
        // The button's x counts from the box, so the box's own x is added to compare with
        // boxRight.
        EXPECT_LE(box->x() + button->x() + button->width(), boxRight) << name;
    }
}

TEST_F(AccountScreenshotTest, TheBackgroundChooserWithItsSelection)
{
    auto ann = std::make_shared<PlayerRecord>(QStringLiteral("Ann"));
    ann->options->background = QStringLiteral("ocean");
    store->setCurrentPlayer(ann);
    auto *chooser = AdvancedClip::create<ChangeBackgroundPanel>(store);
    scene.addItem(chooser);
    chooser->setSize(WIDTH, HEIGHT);
    chooser->setShown(true);
    const QImage image = render(QStringLiteral("ChangeBackgroundPanel.png"));
    const BackgroundThumbnail *ocean = chooser->backgrounds().value(QStringLiteral("ocean"));
    // A point in the thumbnail's own coordinates; mapping it to the scene gives the pixel to read
    // wherever the chooser has placed it.
    const QPointF inside = ocean->mapToScene(QPointF(120, 75));
    const QRgb pixel = image.pixel(inside.toPoint());
    EXPECT_GT(qBlue(pixel), qGreen(pixel)) << "the ocean theme in small";
}

} // namespace
