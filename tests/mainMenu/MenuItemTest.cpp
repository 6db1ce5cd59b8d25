/*
 * Holds a menu row to its column layout, fade-in, click signals and star frames, then checks a
 * table of SVG assets. The layout cases size a row and its header strip to one width and compare
 * their positions, so the two classes cannot drift apart. Time moves when a test advances the
 * shared TimerService, which lets a fade be checked halfway and at its end. Tests that build rows
 * keep a StylesInstalled alive around them; the asset cases do without one.
 */
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include "library/display/AssetRegister.h"
#include "library/display/ButtonClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "library/records/PlayerRecord.h"
#include "library/utils/TimerService.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/TypeHeaders.h"
#include "mainMenu/TypeHeadersDisplay.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A row width and how many of the six optional columns, counted from the first, must be visible at
// it.
struct Columns
{
    qreal rowWidth;
    int taken;
};

class ColumnRuleTest : public ::testing::TestWithParam<Columns>
{
protected:
    // Constructed with the fixture, so it exists before the test body creates a clip and outlives
    // the clips held there.
    StylesInstalled styles;
};

TEST_P(ColumnRuleTest, RowAndHeadersShowTheSameColumnsOneAboveTheOther)
{
    const Columns c = GetParam();
    // The static rule is checked by itself first; the rest shows that both layouts really follow
    // it.
    EXPECT_EQ(MenuItem::columnsTaken(c.rowWidth), c.taken);

    std::unique_ptr<MenuItem> row(AdvancedClip::create<MenuItem>(nullptr));
    std::unique_ptr<TypeHeaders> headers(AdvancedClip::create<TypeHeaders>());
    row->setWidth(c.rowWidth);
    headers->setWidth(c.rowWidth);
    const MenuItemDisplay &cells = *row;
    const TypeHeadersDisplay &titles = *headers;
    const QList<QGraphicsItem *> texts = cells.columnTexts();
    const QList<QGraphicsItem *> columnHeaders = titles.columnHeaders();
    // Visible columns form an unbroken run from index 0: with taken = 2, columns 0 and 1 show and
    // 2 to 5 are hidden.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texts[i]->isVisible(), i < c.taken) << "column " << i;
        EXPECT_EQ(columnHeaders[i]->isVisible(), i < c.taken) << "header " << i;
        // Positions are compared for visible columns alone; nothing is required of a hidden one's
        // x.
        if (i < c.taken) {
            EXPECT_EQ(texts[i]->x(), columnHeaders[i]->x()) << "column " << i;
        }
    }
    EXPECT_EQ(cells.cardIcon->x(), titles.numberOfPacksHeader->x());
    // The right edges differ by one: at width 700 the stats button must end at 698 and its header
    // at 699. The name cell and the name header both stop 1 before the next column.
    EXPECT_EQ(cells.statsButton->x() + cells.statsButton->width(), c.rowWidth - 2);
    EXPECT_EQ(titles.helpStatsButtonsHeader->x() + MenuItem::HELP_STATS_BUTTONS_WIDTH, c.rowWidth - 1);
    EXPECT_EQ(cells.nameText->x() + cells.nameText->width(), cells.cardIcon->x() - 1);
    EXPECT_EQ(titles.nameHeader->x() + titles.nameHeaderBackground->width(), titles.numberOfPacksHeader->x() - 1);
    EXPECT_EQ(cells.background->width(), c.rowWidth + 1);
}

// Widths come in pairs around each threshold: 618 still gives no column and 619 gives one, 989
// gives five and 990 all six. Moving a threshold by a single unit fails a case.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnRuleTest,
                         ::testing::Values(Columns{578, 0}, Columns{618, 0}, Columns{619, 1}, Columns{668, 1},
                                           Columns{669, 2}, Columns{721, 2}, Columns{722, 3}, Columns{791, 3},
                                           Columns{792, 4}, Columns{861, 4}, Columns{862, 5}, Columns{989, 5},
                                           Columns{990, 6}, Columns{994, 6}));

TEST(MenuItemTest, RowsFadeInOnOneSharedTimerAndOnlyWithAnimations)
{
    StylesInstalled styles;
    auto player = std::make_shared<PlayerRecord>();
    std::vector<std::unique_ptr<MenuItem>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.emplace_back(AdvancedClip::create<MenuItem>(player));
        // Alpha is cleared before show() so that the fade starts from nothing.
        rows.back()->setAlpha(0);
        rows.back()->show();
    }
    EXPECT_TRUE(rows[0]->isFading());
    // Half of the fade: 0.5 after five intervals means ten steps of 0.1. The comparison allows for
    // rounding in the sum.
    TimerService::instance().advance(5 * MenuItem::FADE_INTERVAL);
    for (const auto &row : rows)
        EXPECT_NEAR(row->alpha(), 0.5, 1e-9);

    rows[1].reset(); // a row dropped while it fades is simply forgotten
    TimerService::instance().advance(5 * MenuItem::FADE_INTERVAL);
    // Adding 0.1 ten times in floating point gives slightly less than 1, so this exact comparison
    // needs the fade to finish on 1 itself.
    EXPECT_EQ(rows[0]->alpha(), 1) << "exactly 1 at the end";
    EXPECT_EQ(rows[2]->alpha(), 1);
    EXPECT_FALSE(rows[0]->isFading());
    EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "the timer stops with the last fade";

    // Changed through the record the rows were created with, after they were built, so the setting
    // has to take effect at the next show().
    player->options->showAnimations = false;
    rows[0]->setAlpha(0);
    rows[0]->show();
    EXPECT_EQ(rows[0]->alpha(), 1);
    EXPECT_FALSE(TimerService::instance().hasPendingTimers());
}

TEST(MenuItemTest, APressAndReleaseOnTheRowIsItsOwnButOnItsButtonsTheButtons)
{
    StylesInstalled styles;
    QGraphicsScene scene;
    // The scene owns the row once it is added, hence the plain pointer.
    auto *row = AdvancedClip::create<MenuItem>(nullptr);
    scene.addItem(row);
    row->setWidth(700);
    QStringList heard;
    QObject::connect(row, &MenuItem::mouseDown, [&heard] { heard << "down"; });
    QObject::connect(row, &MenuItem::mouseUp, [&heard] { heard << "up"; });
    QObject::connect(row, &MenuItem::favouriteStarClicked, [&heard] { heard << "star"; });
    QObject::connect(row, &MenuItem::helpButtonClicked, [&heard] { heard << "help"; });
    QObject::connect(row, &MenuItem::statsButtonClicked, [&heard] { heard << "stats"; });

    SceneInput input(scene);
    const MenuItemDisplay &cells = *row;
    // The row stays at the scene's origin, so this point is the same in both coordinate systems.
    // The button points below are local and need mapToScene().
    input.tap(QPointF(200, 17));
    input.tap(cells.favouriteStar->mapToScene(QPointF(16, 17)));
    input.tap(cells.helpButton->mapToScene(QPointF(27, 17)));
    input.tap(cells.statsButton->mapToScene(QPointF(27, 17)));
    // Four taps give five entries. The whole list is compared, so a button tap that also reached
    // the row would add a "down" or "up" and fail.
    EXPECT_EQ(heard, (QStringList{"down", "up", "star", "help", "stats"}));
}

TEST(MenuItemTest, TheStarShowsOnAndOff)
{
    StylesInstalled styles;
    std::unique_ptr<MenuItem> row(AdvancedClip::create<MenuItem>(nullptr));
    // Frame 1 is the star switched off and frame 3 switched on; a new row starts with it off.
    EXPECT_EQ(row->favouriteStar->currentFrame(), 1);
    row->showFavourite(true);
    EXPECT_EQ(row->favouriteStar->currentFrame(), 3);
    EXPECT_TRUE(row->isFavouriteShown());
    row->showFavourite(false);
    EXPECT_EQ(row->favouriteStar->currentFrame(), 1);
}

struct Asset
{
    const char *name;
    int frames;
};

class MenuAssetTest : public ::testing::TestWithParam<Asset>
{
};

TEST_P(MenuAssetTest, IsOneOfOursAndHasItsFrames)
{
    const AssetRegister::SvgAsset *asset = AssetRegister::instance().svg(QString::fromLatin1(GetParam().name));
    // Stops here on a null asset, since the lines below dereference it.
    ASSERT_TRUE(asset) << GetParam().name << " is missing or does not parse";
    ASSERT_EQ(asset->frameCount(), GetParam().frames);
    EXPECT_FALSE(asset->size.isEmpty());
    EXPECT_EQ(asset->size, asset->frame(0)->viewBoxF().size()) << "the drawing's own size";
    // Each frame draws its own group only, in the document's coordinates.
    QList<QImage> drawn;
    for (int frame = 0; frame < asset->frameCount(); ++frame) {
        ASSERT_TRUE(asset->frame(frame)->isValid()) << "frame " << frame;
        QImage image(asset->size.toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory; without the fill, two equal drawings could
        // differ in their untouched pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        asset->frame(frame)->render(&painter);
        // Drawing must be finished before the image is compared and stored.
        painter.end();
        EXPECT_FALSE(drawn.contains(image)) << "frame " << frame << " draws like an earlier one";
        drawn << image;
    }
}

// The last argument names each case after its asset, so names must be unique and hold only
// characters a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuAssetTest,
    ::testing::Values(Asset{"FavouriteStar", 4}, Asset{"CardIcon", 5}, Asset{"SynchButton", 3},
                      Asset{"RowHelpButton", 2}, Asset{"RowStatsButton", 2}, Asset{"SettingsButton", 2},
                      Asset{"CreditsButton", 2}, Asset{"AllStatsButton", 2}, Asset{"QuorbelLogo", 2},
                      Asset{"FacebookLogo", 2}, Asset{"TwitterLogo", 2}, Asset{"GooglePlusLogo", 2},
                      Asset{"WebLogo", 2}, Asset{"WindowsLogo", 2}, Asset{"AppleLogo", 2}, Asset{"AndroidLogo", 2},
                      Asset{"QuorbelText", 1}),
    [](const ::testing::TestParamInfo<Asset> &info) { return std::string(info.param.name); });

} // namespace
