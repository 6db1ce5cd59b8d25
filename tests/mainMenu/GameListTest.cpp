/*
 * Checks the main menu's list of games: the contents of its rows, the statistics columns, and the
 * placing of rows, headers and separator lines. The fixture fills the list from the catalogue and
 * lays it out once. A test then changes the player, the size or the scroll position and calls
 * updateStats(), layout() or onContentScrolled() to bring the list up to date. Rows are looked up
 * in allGameMenuItemsWithoutFilter(), while allGameMenuItems() is the collection that the placing
 * of headers and lines depends on.
 */
#include "support/GameRecords.h"
#include "support/StylesInstalled.h"

#include "controllers/Config.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ScrollableClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "library/panels/IconButton.h"
#include "library/utils/TimerService.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenuMiddleDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/PlayTotals.h"
#include "mainMenu/TypeHeaders.h"
#include "mainMenu/TypeHeadersDisplay.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

class GameListTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, so styles and scene exist before page,
    // page before list, and player before this body uses it.
    GameListTest() : page(AdvancedClip::create<AdvancedClip>()), list(page, &scene)
    {
        scene.addItem(page);
        list.addGames(player);
        list.layout(1024, 600);
    }

    MenuItem *row(const QString &nameCode) const
    {
        for (MenuItem *item : *list.allGameMenuItemsWithoutFilter().array()) {
            if (item->gameName == nameCode)
                return item;
        }
        // This failure does not end the test, and a fatal assertion cannot be used in a function
        // that returns a value, so the first row is returned to give the caller something to
        // dereference.
        ADD_FAILURE() << "no row for " << nameCode.toStdString();
        return list.allGameMenuItemsWithoutFilter().getItemAt(0);
    }

    StylesInstalled styles;
    QGraphicsScene scene;
    // Owned by scene after addItem(); list is declared later and so is destroyed before the scene
    // deletes the page.
    AdvancedClip *page;
    GameList list;
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
};

TEST_F(GameListTest, RowsShowTheCatalogueInItsOrder)
{
    // Stops the test on a mismatch, because the loop below fetches rows by catalogue index.
    ASSERT_EQ(list.allGameMenuItemsWithoutFilter().length(), Config::numberOfGames());
    for (int i = 0; i < Config::numberOfGames(); ++i) {
        MenuItem *item = list.allGameMenuItemsWithoutFilter().getItemAt(i);
        EXPECT_EQ(item->gameName, Config::text(Config::gameAt(i), Config::NAME_CODE));
        EXPECT_EQ(item->y(), 35 * i);
    }
    const MenuItemDisplay &accordion = *row(QStringLiteral("accordionDealAll"));
    EXPECT_EQ(accordion.nameText->text(), QStringLiteral("ACCORDION"));
    EXPECT_EQ(accordion.nameInfoText->text(), QStringLiteral("(DEAL ALL)"));
    EXPECT_EQ(accordion.nameInfoText->x(), accordion.nameText->x() + accordion.nameText->textWidth() + 8);
    EXPECT_EQ(accordion.typeText->text(), QStringLiteral("WEAVER"));
    EXPECT_EQ(accordion.winningOddsText->text(), QStringLiteral("1%"));
    EXPECT_EQ(accordion.timeText->text(), QStringLiteral("MEDIUM"));
    EXPECT_EQ(accordion.skillText->text(), QStringLiteral("MOSTLY CHANCE"));
    EXPECT_EQ(accordion.cardIcon->currentFrame(), 2) << "one pack";
    EXPECT_EQ(row(QStringLiteral("acesUp"))->nameInfoText->text(), QString()) << "no variant";

    // Every pack count has its frame: half a pack on the first.
    for (MenuItem *item : *list.allGameMenuItemsWithoutFilter().array()) {
        const QDomElement game = Config::gameByCode(item->gameName);
        // One frame more than the number of packs, so four packs use frame 5; the stripped pack is
        // asked about first and takes frame 1.
        const int expected = Config::isStrippedPack(game) ? 1 : Config::text(game, Config::NUMBER_OF_PACKS).toInt() + 1;
        EXPECT_EQ(item->cardIcon->currentFrame(), expected) << item->gameName.toStdString();
    }
}

TEST_F(GameListTest, WinPercentagesAreWholeAndRoundHalvesUp)
{
    struct Case
    {
        int wins;
        int plays;
        const char *text;
    };
    // 1 of 8 is 12.5 and becomes 13%, 1 of 200 is 0.5 and becomes 1%. No plays give a dash, while
    // five plays without a win give 0%.
    for (const Case &c : {Case{1, 3, "33%"}, Case{1, 8, "13%"}, Case{2, 3, "67%"}, Case{0, 0, "-"},
                          Case{0, 5, "0%"}, Case{5, 5, "100%"}, Case{1, 200, "1%"}})
        EXPECT_EQ(GameList::winPercentageText(c.wins, c.plays), QString::fromLatin1(c.text)) << c.wins << "/" << c.plays;
}

TEST_F(GameListTest, StatisticsColumnsAndTotalsCountTheCatalogueGamesOnly)
{
    player->gameData.insert(QStringLiteral("acesUp"), recordWith(1, 2));
    player->gameData.insert(QStringLiteral("alhambra"), recordWith(0, 8));
    player->gameData.insert(QStringLiteral("amazons"), recordWith(0, 0, true));
    // Has no place in the catalogue, so its 18 plays stay out of the totals: 3 + 8 = 11.
    player->gameData.insert(QStringLiteral("notAGameOfOurs"), recordWith(9, 9));
    list.updateStats(player.get());

    const MenuItemDisplay &acesUp = *row(QStringLiteral("acesUp"));
    EXPECT_EQ(acesUp.winPercentageText->text(), QStringLiteral("33%"));
    EXPECT_EQ(acesUp.playsText->text(), QStringLiteral("3"));
    EXPECT_EQ(row(QStringLiteral("alhambra"))->winPercentageText->text(), QStringLiteral("0%"));
    MenuItem *amazons = row(QStringLiteral("amazons"));
    EXPECT_EQ(amazons->winPercentageText->text(), QStringLiteral("-")) << "a favourite click only";
    EXPECT_EQ(amazons->playsText->text(), QStringLiteral("-"));
    EXPECT_TRUE(amazons->isFavouriteShown());
    EXPECT_EQ(row(QStringLiteral("blackHole"))->playsText->text(), QStringLiteral("-"));

    const PlayTotals totals = PlayTotals::of(player.get());
    EXPECT_EQ(totals.plays, 11);
    EXPECT_EQ(totals.wins, 1);
    // amazons has a record but no plays, so it does not count as played.
    EXPECT_EQ(totals.gamesPlayed, 2);
    EXPECT_EQ(totals.gamesWon, 1);

    // value() returns a copy of the shared pointer, so the change reaches the player's own record,
    // and the row follows with the next updateStats().
    player->gameData.value(QStringLiteral("amazons"))->isFavourite = false;
    list.updateStats(player.get());
    EXPECT_FALSE(amazons->isFavouriteShown());
}

// Rows far from the view have no look until a scroll brings them near; then
// they show everything they were told meanwhile, laid out as the rows shown from the start.
TEST_F(GameListTest, ARowScrolledIntoViewShowsWhatItWasToldBefore)
{
    MenuItem *first = row(QStringLiteral("accordionDealAll"));
    MenuItem *yukon = row(QStringLiteral("yukon"));
    EXPECT_TRUE(first->hasLook());
    EXPECT_FALSE(yukon->hasLook());
    player->gameData.insert(QStringLiteral("yukon"), recordWith(1, 2, true));
    list.updateStats(player.get());
    // A look made later has to fit this width of 800 and not the 1024 of the fixture.
    list.layout(800, 600);
    EXPECT_TRUE(yukon->isFavouriteShown()) << "known before the look is made";
    EXPECT_FALSE(yukon->hasLook()) << "nothing told to it makes its look";

    // Scrolls until the row's top stands at 200 in the coordinates of the content's parent: the y
    // values of content, rowsContainer and yukon then add up to 200.
    list.content()->setY(-(list.rowsContainer()->y() + yukon->y() - 200));
    list.onContentScrolled();
    ASSERT_TRUE(yukon->hasLook());
    const MenuItemDisplay &late = *yukon;
    const MenuItemDisplay &early = *first;
    EXPECT_EQ(late.nameText->text(), QStringLiteral("YUKON"));
    EXPECT_EQ(late.typeText->text(), QStringLiteral("BUILDER"));
    EXPECT_EQ(late.winPercentageText->text(), QStringLiteral("33%"));
    EXPECT_EQ(late.playsText->text(), QStringLiteral("3"));
    EXPECT_EQ(late.favouriteStar->currentFrame(), 3);
    EXPECT_EQ(late.background->width(), early.background->width()) << "laid out for the list's width";
    EXPECT_EQ(late.statsButton->x(), early.statsButton->x());
    EXPECT_EQ(late.cardIcon->x(), early.cardIcon->x());
    const QList<QGraphicsItem *> lateColumns = late.columnTexts();
    const QList<QGraphicsItem *> earlyColumns = early.columnTexts();
    for (int i = 0; i < lateColumns.size(); ++i) {
        EXPECT_EQ(lateColumns[i]->isVisible(), earlyColumns[i]->isVisible()) << "column " << i;
        // Positions are compared just for shown columns; for hidden ones it is enough that both
        // rows hide them.
        if (earlyColumns[i]->isVisible()) {
            EXPECT_EQ(lateColumns[i]->x(), earlyColumns[i]->x()) << "column " << i;
        }
    }
}

TEST_F(GameListTest, TheHeaderRowSitsOverTheFirstRowAndSticksToTheTop)
{
    TypeHeaders *headers = list.typeHeaders();
    const qreal rowsY = list.rowsContainer()->y();
    // The headers stand 22 above the first row; LIST_Y is added because their position is counted
    // from the page.
    EXPECT_EQ(headers->y(), rowsY - 22 + GameList::LIST_Y);
    EXPECT_EQ(headers->background->y(), -headers->y()) << "the page's copy lines up with the page";

    list.content()->setY(-400);
    list.onContentScrolled();
    // Following the rows would carry the headers up by 400; they stop at the top of the list
    // instead.
    EXPECT_EQ(headers->y(), GameList::LIST_Y);

    // Leaves no rows, as a filter without matches would. The headers then take a fixed place,
    // although the content is still scrolled to -400.
    list.allGameMenuItems().removeAll();
    list.onContentScrolled();
    EXPECT_EQ(headers->y(), GameList::EMPTY_LIST_HEADER_Y);
}

TEST_F(GameListTest, TheListWidensUpToItsMostAndThenCentres)
{
    // Rows are 22 narrower than the stage, up to a width of 994, which a stage of 1016 reaches.
    // What lies beyond is split between both sides: at 1280, (1280 - 1016) / 2 = 132 becomes
    // listX.
    struct Case
    {
        qreal stageWidth;
        qreal rowWidth;
        qreal listX;
        // Result of columnsTaken() for the row width; it goes from 0 to 1 at 619 and from 5 to 6
        // at 990.
        int columns;
    };
    for (const Case &c : {Case{600, 578, 0, 0}, Case{640, 618, 0, 0}, Case{641, 619, 0, 1}, Case{884, 862, 0, 5},
                          Case{990, 968, 0, 5}, Case{1011, 989, 0, 5}, Case{1012, 990, 0, 6},
                          Case{1016, 994, 0, 6}, Case{1280, 994, 132, 6}}) {
        list.layout(c.stageWidth, 600);
        EXPECT_EQ(list.allGameMenuItems().getItemAt(0)->width(), c.rowWidth) << c.stageWidth;
        EXPECT_EQ(list.viewport()->x(), c.listX) << c.stageWidth;
        EXPECT_EQ(list.scrollPane()->x(), c.listX);
        EXPECT_EQ(list.typeHeaders()->x(), c.listX + 1);
        EXPECT_EQ(MenuItem::columnsTaken(c.rowWidth), c.columns);
        // The view is wider than a row by the scroll lane, and its height is 70 less than the
        // stage's 600.
        EXPECT_EQ(list.viewport()->viewRect(), QRectF(0, 0, c.rowWidth + GameList::SCROLL_LANE, 530));
        // Cancels the headers' own offset, so the background starts at the page's left edge.
        EXPECT_EQ(list.typeHeaders()->background->x(), -(c.listX + 1));
    }
}

TEST_F(GameListTest, SeparatorLinesStandInTheGapsOfTheShownColumns)
{
    // A stage of 680 gives rows of 680 - 22 = 658.
    list.layout(680, 600);
    const TypeHeadersDisplay &headers = *list.typeHeaders();
    const MainMenuMiddleDisplay &content = *list.content();
    EXPECT_EQ(content.line(QStringLiteral("typeLine"))->x(), headers.typeHeader->x() + headers.typeHeader->width() + 1);
    EXPECT_TRUE(content.line(QStringLiteral("typeLine"))->isVisible());
    EXPECT_FALSE(content.line(QStringLiteral("oddsLine"))->isVisible()) << "the odds column is not shown at 658";
    EXPECT_EQ(content.lines->y(), list.rowsContainer()->y() - 1);
    EXPECT_EQ(content.lines->height(), 35 * Config::numberOfGames());

    list.allGameMenuItems().removeAll();
    // Called after the rows are gone so that the height is worked out anew: it becomes 421, not 35
    // * 0.
    list.updateLinesHeight();
    EXPECT_EQ(content.lines->height(), 530 - 109) << "a short list's lines reach down the view";
}

} // namespace
