/*
 * Drives a whole main menu through taps, touches, hovering, wheel notches and key events, then
 * checks what a player would see: the rows shown, button frames, selection, focus and the player's
 * saved options. The browser fixture's start() has to run before its other helpers, since they
 * read the menu through the pointer it stores. The search fixture derives from it and starts the
 * desktop edition in its own set-up. Time moves when a test advances the shared TimerService, so a
 * check may look at the start, middle or end of a fade. Rows, players and records are live objects
 * that later steps of a test see changed.
 */
#include "support/GameRecords.h"
#include "support/MainMenuFixture.h"
#include "support/SceneInput.h"
#include "support/TestOutput.h"

#include "cardLibrary/Card.h"
#include "gameScreen/InterfaceDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/display/ScrollableClip.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "library/panels/WindowStack.h"
#include "mainMenu/AllStatsPanel.h"
#include "mainMenu/FilterDropDown.h"
#include "mainMenu/FilterEntryDisplay.h"
#include "mainMenu/GameFilter.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MainMenuMiddleDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/StartGamePanel.h"
#include "mainMenu/TypeHeaders.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The game list as a player uses it: taps on the filter buttons, their
// lists, the column headers and the stars, in the mobile edition unless a
// test starts another.
class MainMenuBrowserTest : public ::testing::Test
{
protected:
    // Stores the menu the helpers below dereference. Whatever the set-up has to find in place,
    // such as a small window or a written store, must be prepared before this call.
    MainMenuProbe *start(const QString &edition = GlobalVars::MOBILE_VERSION)
    {
        menu = fixture.start(edition);
        return menu;
    }

    MenuItem *row(const QString &nameCode) const { return menu->row(nameCode); }

    // The shown rows' games, in the order they stand from the top.
    QStringList shown() const
    {
        QStringList codes;
        // Starts below zero so that a first row at y 0 still passes the strict comparison. Two
        // rows at the same y fail it.
        qreal y = -1;
        for (MenuItem *item : *menu->gameList->allGameMenuItems().array()) {
            // EXPECT and not ASSERT, because a fatal GoogleTest assertion needs a function
            // returning void and this one returns the list.
            EXPECT_GT(item->y(), y) << "placed in the shown order";
            EXPECT_EQ(item->parentItem(), menu->gameList->rowsContainer());
            y = item->y();
            codes << item->gameName;
        }
        return codes;
    }

    // The centre is taken in the item's own coordinates and mapped to the scene at the moment of
    // the tap, so scrolling and the places of its parents are accounted for. The tap is sent to a
    // point, not to the item itself.
    void tap(const QGraphicsItem *item)
    {
        input.tap(item->mapToScene(item->boundingRect().center()));
    }

    FilterEntryDisplay *entry(FilterDropDown *dropDown, const QString &text) const
    {
        for (FilterEntryDisplay *entry : dropDown->entries()) {
            if (entry->text() == text)
                return entry;
        }
        // A missing text is recorded as a failure, yet the first entry is returned so that callers
        // can go on dereferencing the result. This needs a list with at least one entry.
        ADD_FAILURE() << "no entry " << text.toStdString();
        return dropDown->entries().first();
    }

    // Taps a main filter and then, when given, a sub item, as a player does,
    // and lets the rows that came back fade in: until then they take no taps.
    void chooseFilter(const QString &main, const QString &sub = QString())
    {
        // The order matters: the button's tap opens the list whose entry is tapped next, and the
        // choices in the sub list belong to the main filter chosen before. Both buttons must be
        // closed on entry, as a tap on an open one closes its list.
        tap(page().filterMain);
        tap(entry(menu->filterMainDropDown, main));
        // With no sub item given, the menu's own first choice stands, for instance BAKER'S DOZEN
        // for TYPE or 0% for WON.
        if (!sub.isEmpty()) {
            tap(page().filterSub);
            tap(entry(menu->filterSubDropDown, sub));
        }
        // 100 is the full length of the fade: a returning row has alpha 0 right after the choice,
        // about half at 50 and 1 at 100.
        TimerService::instance().advance(100);
    }

    MainMenuBackgroundDisplay &page() const { return *menu->mainMenu; }
    QString filterText(ButtonClip *button) const { return MainMenuBackgroundDisplay::filterText(button)->text(); }
    // Frames of a filter button's background: 1 closed, 2 closed under the pointer, 3 open, 4 open
    // under the pointer. The mobile tests expect 1 and 3, the hover test goes through the four.
    int filterFrame(ButtonClip *button) const { return MainMenuBackgroundDisplay::filterBackground(button)->currentFrame(); }
    // Asks about the item relative to its parent, so a hidden ancestor further up does not make it
    // count as hidden, as isVisible() would.
    bool shows(const QGraphicsItem *item) const { return item->isVisibleTo(item->parentItem()); }

    // A key as the window gets it: a press goes to the item with the focus, a release to the stage too.
    void key(QEvent::Type type, int key, const QString &text = QString())
    {
        // sendEvent delivers before it returns, so a test can check the effect on the next line,
        // and it leaves the event on the stack to its owner. A posted event would have to be on
        // the heap.
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&fixture.stage, &event);
    }
    // Sends one press per character, so the search reacts to each prefix in turn. The key code is
    // 0 and the text carries the character; handlers that look for the arrows, Enter or Escape
    // find no match.
    void type(const QString &text)
    {
        for (QChar c : text)
            key(QEvent::KeyPress, 0, c);
    }

    // Lets the layer effects and the rows' fades end.
    void settle()
    {
        // Runs at least 60 steps of 10, that is 600, even when no card moves, and goes on while
        // cards are moving. The limit of 2000 steps, or 20000, ends the loop if the count does not
        // come down to zero, so a test cannot hang here.
        for (int step = 0; step < 2000 && (Card::NUMBER_OF_CARDS_MOVING() > 0 || step < 60); ++step)
            TimerService::instance().advance(10);
    }

    MainMenuFixture fixture;
    // Null until start() has run.
    MainMenuProbe *menu = nullptr;
    // Built from the fixture's scene. Members are initialised in the order of declaration, so the
    // fixture must stay above this one.
    SceneInput input{*fixture.stage.scene()};
};

TEST_F(MainMenuBrowserTest, TheFilterButtonsOpenTheirListsAndAnEntryFiltersTheList)
{
    start();
    menu->gameList->content()->setY(-300); // scrolled down; a choice brings the top back
    // The player of sounds is shared, so sounds from before are dropped. The check after the tap
    // compares the whole list and would fail on a leftover or on a second click sound.
    SoundPlayer::instance().clearPlayed();

    tap(page().filterMain);
    EXPECT_TRUE(menu->filterMainDropDown->isVisible());
    EXPECT_EQ(filterFrame(page().filterMain), 3) << "open, and no hover look on a touch screen";
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{SimplePanel::BUTTON_CLICK_SOUND});
    EXPECT_EQ(menu->filterMainDropDown->entries().size(), 10);
    // The button's lower left corner, 2 units further down. Both points are compared in scene
    // coordinates, so it does not matter which parents the button and the list have.
    const QPointF under = page().filterMain->mapToScene(QPointF(0, page().filterMain->height() + 2));
    EXPECT_EQ(menu->filterMainDropDown->list()->scenePos(), under) << "hangs from its button";
    // Checks that a picture was made, not what is on it.
    EXPECT_FALSE(saveSceneShot(*fixture.stage.scene(), QSize(1024, 600), QStringLiteral("MainMenu-mainFilter.png")).isNull());

    tap(entry(menu->filterMainDropDown, QStringLiteral("TYPE")));
    EXPECT_FALSE(menu->filterMainDropDown->isVisible());
    EXPECT_EQ(filterText(page().filterMain), QStringLiteral("TYPE"));
    EXPECT_EQ(filterFrame(page().filterMain), 1);
    EXPECT_EQ(filterText(page().filterSub), QStringLiteral("BAKER'S DOZEN")) << "the first choice";
    EXPECT_TRUE(shows(page().filterSub));
    EXPECT_EQ(shown(), QStringList({"bakersDozen", "castlesInSpain", "goodMeasure", "martha", "spanishPatience"}));
    EXPECT_EQ(menu->gameList->contentY(), 0);
    // The choice is written to the player's options by the tap itself, including the sub choice
    // the menu picked alone. A later set-up restores the filter from these two values.
    EXPECT_EQ(menu->currentPlayer()->options->selectedFilterMain, QStringLiteral("TYPE"));
    EXPECT_EQ(menu->currentPlayer()->options->selectedFilterSub, QStringLiteral("BAKER'S DOZEN"));

    // The sub-filter list: every entry as wide as the widest text, rounded up, + 30; the button as wide.
    tap(page().filterSub);
    // Fatal, because the width checks that follow have no meaning when the list did not open.
    ASSERT_TRUE(menu->filterSubDropDown->isVisible());
    const QList<FilterEntryDisplay *> &subs = menu->filterSubDropDown->entries();
    ASSERT_EQ(subs.size(), 14);
    // With a widest text of 97.3, for example, the entries and the button must be 98 + 30 = 128
    // wide. The first loop has to finish before the second compares, as the widest text may be the
    // last.
    qreal widest = 0;
    for (const FilterEntryDisplay *sub : subs)
        widest = std::max(widest, sub->textField->width());
    for (const FilterEntryDisplay *sub : subs)
        EXPECT_EQ(sub->width(), std::ceil(widest) + 30);
    EXPECT_EQ(page().filterSub->width(), std::ceil(widest) + 30);
    // The box stands 6 units after the sub-filter button's right edge and moves when that button
    // changes width. Its place is kept up to date in the mobile edition too, where the box itself
    // is not shown.
    EXPECT_EQ(page().searchText->x(), page().filterSub->x() + page().filterSub->width() + 6);
    TimerService::instance().advance(100);
    EXPECT_FALSE(saveSceneShot(*fixture.stage.scene(), QSize(1024, 600), QStringLiteral("MainMenu-subFilter.png")).isNull());

    // Opening one list closes the other.
    tap(page().filterMain);
    EXPECT_FALSE(menu->filterSubDropDown->isVisible());
    EXPECT_EQ(filterFrame(page().filterSub), 1);
    // A second tap on the button of an open list closes it without a choice, so the filter stays
    // TYPE for the next step.
    tap(page().filterMain);
    EXPECT_FALSE(menu->filterMainDropDown->isVisible());
    EXPECT_EQ(filterFrame(page().filterMain), 1);

    tap(page().filterSub);
    tap(entry(menu->filterSubDropDown, QStringLiteral("SPIDER")));
    EXPECT_FALSE(menu->filterSubDropDown->isVisible());
    EXPECT_EQ(filterText(page().filterSub), QStringLiteral("SPIDER"));
    EXPECT_EQ(shown().size(), 11);
    for (MenuItem *item : *menu->gameList->allGameMenuItems().array())
        EXPECT_EQ(item->typeText->text(), QStringLiteral("SPIDER"));
    EXPECT_EQ(menu->currentPlayer()->options->selectedFilterSub, QStringLiteral("SPIDER"));

    // Every name and choice reads whole on its button, a clear gap (6 units) before the button's arrow.
    for (const GameFilter::MainFilter &filter : GameFilter::filterItems()) {
        // A list made for measuring, freed at the end of the round. It gives the width the
        // sub-filter button takes for this filter's choices without choosing the filter in the
        // menu.
        const std::unique_ptr<FilterDropDown> subs{
            AdvancedClip::create<FilterDropDown>(FilterDropDown::Kind::Sub, filter.subItems)};
        QStringList texts = filter.subItems;
        texts.prepend(filter.name);
        // as_const keeps the range-for from detaching the Qt list, which a loop over a non-const
        // one may do.
        for (const QString &text : std::as_const(texts)) {
            ButtonClip *button = text == filter.name ? page().filterMain : page().filterSub;
            // Writes straight to the live buttons, so the texts no longer match the chosen filter
            // after this loop. The next choice of a filter sets both of them again.
            MainMenuBackgroundDisplay::filterText(button)->setText(text);
            if (button == page().filterSub)
                MainMenuBackgroundDisplay::setFilterWidth(button, subs->entryWidth());
            const TextField *label = MainMenuBackgroundDisplay::filterText(button);
            // The end of the letters, not of the field, which may be wider than its text. With
            // letters ending at 90, the arrow must begin at 96 or later.
            const qreal inkEnd = label->x() + TextField::GUTTER + label->textWidth();
            EXPECT_GE(button->childAs<AdvancedClip>(QStringLiteral("caret"))->x() - inkEnd, 6) << text.toStdString();
        }
    }

    // A filter without choices hides the sub-filter button; the search box's place follows.
    chooseFilter(QStringLiteral("UNIQUE"));
    EXPECT_FALSE(shows(page().filterSub));
    EXPECT_EQ(filterText(page().filterSub), QString());
    // With the sub-filter button hidden, the box is placed from the main button instead, with the
    // same gap of 6, so no hole is left where the other button stood.
    EXPECT_EQ(page().searchText->x(), page().filterMain->x() + page().filterMain->width() + 6);
    EXPECT_EQ(shown().size(), 70);
    settle();
}

TEST_F(MainMenuBrowserTest, AFilterListThatScrollsMovesOneEntryAWheelNotch)
{
    // Set before the start, so the menu is first laid out in the low window.
    fixture.stage.resize(600, 400);
    start();
    chooseFilter(QStringLiteral("TYPE"));
    tap(page().filterSub);
    FilterDropDown *list = menu->filterSubDropDown;
    ASSERT_TRUE(list->scrollPane()->scrollBar()->isVisible()) << "TYPE's list scrolls in a low window";
    // Worked out once, before any scrolling. The pointer then stays at one place in the scene
    // while the entries pass under it.
    const QPointF over = list->entries().first()->mapToScene(QPointF(40, 15));
    const qreal entry = FilterEntryDisplay::HEIGHT;
    // The part of the content that does not fit the view, and so the furthest it can move up: its
    // y runs from 0 down to -hidden.
    const qreal hidden = list->content()->height() - list->list()->viewRect().height();
    int notches = 0;
    // The count of 20 ends the loop if the wheel does not move the content.
    while (list->content()->y() > -hidden && notches < 20) {
        input.wheel(over, -120);
        ++notches;
        // A notch moves one entry, and the last is cut short at the end of the list. With entries
        // 30 high and 100 hidden, y would go -30, -60, -90, -100: four notches, which is 100 / 30
        // rounded up.
        EXPECT_EQ(list->content()->y(), std::max(-entry * notches, -hidden));
    }
    EXPECT_EQ(notches, int(std::ceil(hidden / entry))) << "as many notches as entries were out of view";
    input.wheel(over, 120);
    // Going back is a full entry from the end, not the shortened last step: in the same example
    // from -100 to -70.
    EXPECT_EQ(list->content()->y(), -hidden + entry);
    // The list lies over the rows, so a wheel event it let through would scroll them as well.
    EXPECT_EQ(menu->gameList->contentY(), 0) << "the rows under the list stay put";
    EXPECT_TRUE(list->isVisible());
}

TEST_F(MainMenuBrowserTest, AWheelNotchMovesTheGameListThreeRowsAtEverySize)
{
    start();
    // One running menu is resized through the sizes, so this also covers the layout being redone
    // while the menu is open.
    for (const QSize size : {QSize(600, 400), QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        fixture.stage.resize(size);
        ASSERT_EQ(fixture.stage.scene()->sceneRect().size(), QSizeF(size)) << "laid out for the size";
        // The notch of the round before left the list three rows down. Back at the top, the first
        // row is in view and the expected offset is counted from 0.
        menu->gameList->content()->setY(0);
        const MenuItem *first = menu->gameList->allGameMenuItems().getItemAt(0);
        input.wheel(first->mapToScene(first->boundingRect().center()), -120);
        // The distance is counted in rows and not as a share of the view, so it is the same at a
        // height of 400 and of 1080.
        EXPECT_EQ(menu->gameList->contentY(), -3 * MenuLook::ROW_HEIGHT);
    }
}

TEST_F(MainMenuBrowserTest, RowsLeaveAtOnceAndComeBackFadingIn)
{
    start();
    // The pointer is kept across the filters: a row taken out of the list loses its parent item
    // but lives on and is put back later.
    MenuItem *aces = row(QStringLiteral("acesUp"));
    chooseFilter(QStringLiteral("DECKS"), QStringLiteral("2"));
    EXPECT_EQ(aces->parentItem(), nullptr) << "one pack: taken out at once";
    // Tapped by hand, because chooseFilter() would advance the time by 100 and the fade would be
    // over before the first check.
    tap(page().filterMain);
    tap(entry(menu->filterMainDropDown, QStringLiteral("ALL")));
    EXPECT_EQ(aces->parentItem(), menu->gameList->rowsContainer());
    EXPECT_EQ(aces->alpha(), 0);
    TimerService::instance().advance(50);
    // Half of the fade should give an alpha near 0.5; the bounds leave room for the steps in which
    // the timer moves it.
    EXPECT_GT(aces->alpha(), 0.3);
    EXPECT_LT(aces->alpha(), 0.7);
    TimerService::instance().advance(50);
    EXPECT_EQ(aces->alpha(), 1);
    EXPECT_EQ(shown().size(), 158);
}

TEST_F(MainMenuBrowserTest, AFilterNoGamePassesShowsTheEmptyListMessage)
{
    start();
    // A new guest has no favourites, and every game is at "0%" won with no plays.
    chooseFilter(QStringLiteral("FAVOURITES"));
    EXPECT_EQ(filterText(page().filterSub), QStringLiteral("FAVOURITES"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(shows(menu->gameList->content()->favouriteText));
    // The header row is expected at this place although there are no rows below it.
    EXPECT_EQ(menu->gameList->typeHeaders()->y(), 124);

    chooseFilter(QStringLiteral("WON"));
    // WON picks its first choice, 0%, which games without plays pass too, so the list goes from
    // empty to full and the message must go.
    EXPECT_EQ(filterText(page().filterSub), QStringLiteral("0%"));
    EXPECT_EQ(shown().size(), 158);
    EXPECT_FALSE(shows(menu->gameList->content()->favouriteText));
    chooseFilter(QStringLiteral("PLAYS"), QStringLiteral("0"));
    EXPECT_EQ(shown().size(), 158);

    // The next player's list shows every game, without the last one's message.
    chooseFilter(QStringLiteral("FAVOURITES"));
    // Sets up a player again in the same menu while the FAVOURITES filter and its message are
    // still on, so both have to be reset and not just be right from the start.
    menu->setupGuest();
    EXPECT_EQ(shown().size(), 158);
    EXPECT_FALSE(shows(menu->gameList->content()->favouriteText));
    EXPECT_EQ(filterText(page().filterMain), QStringLiteral("ALL"));
    EXPECT_FALSE(shows(page().filterSub));
    settle();
}

TEST_F(MainMenuBrowserTest, HeaderTapsSortTheListAndSaveTheOrder)
{
    start();
    TypeHeaders *headers = menu->gameList->typeHeaders();
    tap(headers->oddsHeader);
    EXPECT_EQ(menu->sortColumn, QStringLiteral("sortOdds"));
    EXPECT_TRUE(menu->sortAscending);
    // Kept as the reference for the rest of the test: the mirrored order and the return to
    // ascending are both compared with it.
    QStringList order = shown();
    EXPECT_EQ(order.mid(0, 3), QStringList({"bristolFoundationsNotSuit", "westcliff", "simplicity"}))
        << "highest odds first, equal odds by name";
    EXPECT_EQ(menu->currentPlayer()->options->sortColumn, QStringLiteral("sortOdds"));
    EXPECT_TRUE(menu->currentPlayer()->options->sortAscending);

    tap(headers->oddsHeader);
    EXPECT_FALSE(menu->sortAscending);
    // Turning the descending list round must give the ascending one, equal odds included. Two
    // games A and B with the same odds stand A, B at first and B, A after the second tap, so the
    // tie by name turns with the direction.
    QStringList reversed = shown();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(reversed, order) << "the second tap is the exact mirror";
    EXPECT_FALSE(menu->currentPlayer()->options->sortAscending);

    // Another column has to come in between, since a further tap on the same header would just
    // flip the direction again.
    tap(headers->nameHeader);
    tap(headers->oddsHeader);
    EXPECT_TRUE(menu->sortAscending) << "another column starts again ascending";
    EXPECT_EQ(shown(), order);

    // The order holds through a filter.
    chooseFilter(QStringLiteral("TYPE"), QStringLiteral("SCORER"));
    EXPECT_EQ(shown(), QStringList({"bowling", "cribbageSquare", "pokerSquareAmerican", "pokerSquareEnglish"}));
    tap(headers->typeHeader);
    tap(headers->favouritesHeader);
    EXPECT_EQ(menu->sortColumn, QStringLiteral("sortFavourites"));
    settle();
}

TEST_F(MainMenuBrowserTest, APlayersSavedFilterAndSortAreRestoredAtSetUp)
{
    // Must be written before start(), which reads it. With automatic log-in on and index 0, the
    // menu comes up with this player and not with a guest.
    fixture.writeStore(R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
        {"name":"Ann","password":"x","newPlayer":false,"options":{"selectedFilterMain":"TYPE",
        "selectedFilterSub":"SPIDER","sortColumn":"sortSkill","sortAscending":false},"gameData":{}}]})");
    start();
    EXPECT_EQ(filterText(page().filterMain), QStringLiteral("TYPE"));
    EXPECT_EQ(filterText(page().filterSub), QStringLiteral("SPIDER"));
    EXPECT_TRUE(shows(page().filterSub));
    EXPECT_EQ(menu->sortColumn, QStringLiteral("sortSkill"));
    EXPECT_FALSE(menu->sortAscending);
    // The restored column name has to bring the matching comparison function with it; the name
    // alone would not order the rows.
    EXPECT_EQ(menu->sortFunction, &SortOrder::sortBySkill);
    const QStringList order = shown();
    ASSERT_EQ(order.size(), 11);
    EXPECT_EQ(order.first(), QStringLiteral("scorpion2Decks")) << "MOSTLY SKILL, names descending";
    EXPECT_EQ(order.last(), QStringLiteral("mrsMop")) << "DIFFICULT";

    tap(menu->gameList->typeHeaders()->skillHeader);
    EXPECT_TRUE(menu->sortAscending) << "the first tap after the restore turns it ascending";
    EXPECT_EQ(shown().first(), QStringLiteral("mrsMop"));
    settle();
}

TEST_F(MainMenuBrowserTest, AStarTapFlipsTheRecordsFavouriteOnTouchWithNoHoverFirst)
{
    start();
    MenuItem *aces = row(QStringLiteral("acesUp"));
    // A reference to the live records, so the record made by the first tap is found through it
    // without fetching the player again.
    const GameData &games = menu->currentPlayer()->gameData;
    ASSERT_FALSE(games.contains(QStringLiteral("acesUp")));
    SoundPlayer::instance().clearPlayed();

    tap(aces->favouriteStar);
    ASSERT_TRUE(games.contains(QStringLiteral("acesUp"))) << "the first tap makes the game's record";
    // Shares the object that the menu changes, so later taps can be checked through this pointer.
    const std::shared_ptr<GameRecord> record = games.value(QStringLiteral("acesUp"));
    EXPECT_TRUE(record->isFavourite);
    EXPECT_TRUE(record->isFavouriteChanged);
    // A record made by a star has no games in it, which is why the row goes on showing a dash for
    // wins and plays.
    EXPECT_TRUE(record->stats->winsData.isEmpty() && record->stats->lossesData.isEmpty());
    // Frame 3 is the star of a favourite and frame 1 that of any other game; under a pointer a
    // favourite shows 4.
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 3);
    EXPECT_EQ(aces->winPercentageText->text(), QStringLiteral("-"));
    EXPECT_EQ(aces->playsText->text(), QStringLiteral("-"));
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{SimplePanel::BUTTON_CLICK_SOUND});
    EXPECT_FALSE(menu->gameStage->isVisible()) << "the star starts no game";

    // Reset by hand, or the true left by the first tap would hide it if the second tap did not set
    // the mark.
    record->isFavouriteChanged = false;
    tap(aces->favouriteStar);
    EXPECT_FALSE(record->isFavourite);
    EXPECT_TRUE(record->isFavouriteChanged);
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 1);

    // The record decides, not the star: a mark that came from elsewhere is turned off.
    record->isFavourite = true;
    // The star still shows frame 1 while the record says favourite. A tap that went by the star's
    // look would switch the mark on; going by the record it ends as false.
    tap(aces->favouriteStar);
    EXPECT_FALSE(record->isFavourite);
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 1);
    settle();
}

// Touches on the window, as a phone sends them, with nothing under the finger before.
TEST_F(MainMenuBrowserTest, TouchesOnTheScreenFlipTheStarAndStartTheRowsGame)
{
    start();
    // Static, so one touch device serves the whole process even when the test is run repeatedly.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    const auto touch = [this](const QGraphicsItem *item) {
        // Touch positions are given in the viewport's coordinates, so the scene point is mapped
        // through the view first.
        const QPoint at = fixture.stage.mapFromScene(item->mapToScene(item->boundingRect().center()));
        // The touch sequence is sent when the temporary is destroyed at the end of the statement,
        // so press and release arrive as two events in this order.
        QTest::touchEvent(fixture.stage.viewport(), screen).press(0, at);
        QTest::touchEvent(fixture.stage.viewport(), screen).release(0, at);
    };
    MenuItem *aces = row(QStringLiteral("acesUp"));
    touch(aces->favouriteStar);
    const std::shared_ptr<GameRecord> record = menu->currentPlayer()->gameData.value(QStringLiteral("acesUp"));
    // value() gives a null pointer when no record was made, so the test has to stop here before
    // using it.
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isFavourite);
    EXPECT_TRUE(record->isFavouriteChanged);
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 3);
    touch(aces->favouriteStar);
    EXPECT_FALSE(record->isFavourite);
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 1);
    EXPECT_FALSE(menu->gameStage->isVisible());

    // The name lies on the row and has no action of its own in this test, so a touch there counts
    // for the row and starts its game, unlike one on the star.
    touch(aces->nameText);
    EXPECT_TRUE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("acesUp"));
    settle();
}

TEST_F(MainMenuBrowserTest, UnderTheFavouritesFilterAStarTapMovesTheRowAtOnce)
{
    start();
    MenuItem *aces = row(QStringLiteral("acesUp"));
    // Both games are marked while the whole list is shown, so the filter has two rows to find.
    tap(aces->favouriteStar);
    tap(row(QStringLiteral("agnesBernauer"))->favouriteStar);
    chooseFilter(QStringLiteral("FAVOURITES"));
    EXPECT_EQ(shown(), QStringList({"acesUp", "agnesBernauer"}));
    // No filter is chosen again after this tap: the row leaves because the star's change is
    // checked against the filter at once.
    tap(aces->favouriteStar);
    EXPECT_EQ(shown(), QStringList{"agnesBernauer"});

    chooseFilter(QStringLiteral("FAVOURITES"), QStringLiteral("NON FAVOURITES"));
    // 158 games less agnesBernauer, as acesUp has just lost its mark. Marking acesUp again then
    // leaves 156.
    EXPECT_EQ(shown().size(), 157);
    tap(aces->favouriteStar);
    EXPECT_EQ(shown().size(), 156);
    EXPECT_FALSE(shown().contains(QStringLiteral("acesUp")));
    settle();
}

TEST_F(MainMenuBrowserTest, AFavouriteChangedOnTheHelpPageReordersTheListButLeavesTheFilter)
{
    start();
    chooseFilter(QStringLiteral("FAVOURITES"), QStringLiteral("NON FAVOURITES"));
    tap(menu->gameList->typeHeaders()->favouritesHeader);
    MenuItem *aces = row(QStringLiteral("acesUp"));
    tap(aces->helpButton);
    ASSERT_TRUE(menu->startGamePanel->isShowing());
    TimerService::instance().advance(100);
    // The panel's star is driven by its signal, so this tests what the menu does with the change
    // and not where the star lies.
    emit menu->startGamePanel->childAs<ButtonClip>(QStringLiteral("panel.panel.favouriteStar"))->clicked();
    EXPECT_TRUE(menu->currentPlayer()->gameData.value(QStringLiteral("acesUp"))->isFavourite);
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 3);
    EXPECT_EQ(shown().first(), QStringLiteral("acesUp")) << "re-sorted: favourites first";
    // acesUp is a favourite now and no longer fits NON FAVOURITES, yet it stays listed. A star
    // tapped in the row itself would have removed it.
    EXPECT_EQ(shown().size(), 158) << "the filter is not applied again";
    settle();
}

TEST_F(MainMenuBrowserTest, TheStatisticsButtonOpensTheTotalsOfTheCatalogue)
{
    start();
    // Put in after the start, so the panel has to count when it opens. One win and two losses make
    // 3 plays, and 1 / 3 is shown as 33%.
    menu->currentPlayer()->gameData.insert(QStringLiteral("acesUp"), recordWith(1, 2));
    tap(page().statsButton);
    EXPECT_TRUE(menu->allStatsPanel->isShowing());
    EXPECT_EQ(menu->windowsOpen->top(), menu->allStatsPanel);
    EXPECT_EQ(menu->allStatsPanel->childAs<TextField>(QStringLiteral("panel.panel.playsText"))->text(),
              QStringLiteral("3"));
    EXPECT_EQ(menu->allStatsPanel->childAs<TextField>(QStringLiteral("panel.panel.wonPercentageText"))->text(),
              QStringLiteral("33%"));
    TimerService::instance().advance(100);
    EXPECT_FALSE(saveSceneShot(*fixture.stage.scene(), QSize(1024, 600), QStringLiteral("MainMenu-allStats.png")).isNull());
    emit menu->allStatsPanel->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.closeButton"))->clicked();
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    settle();
}

TEST_F(MainMenuBrowserTest, NothingInTheMobileEditionReactsToHovering)
{
    start();
    MenuItem *aces = row(QStringLiteral("acesUp"));
    TypeHeaders *headers = menu->gameList->typeHeaders();
    // Opened first, so that there are entries to hover over and the main button rests on its open
    // frame.
    tap(page().filterMain);
    // The first of a pair is where the pointer goes, the second the clip whose frame is watched.
    // They differ where a separate background would show the hover look.
    const QList<std::pair<const QGraphicsItem *, const AdvancedClip *>> hovered{
        {page().filterSub, MainMenuBackgroundDisplay::filterBackground(page().filterMain)},
        {headers->oddsHeader, headers->oddsHeader},
        {headers->nameHeader, headers->nameHeaderBackground},
        {aces->favouriteStar, aces->favouriteStar},
        {aces, aces->background},
        {entry(menu->filterMainDropDown, QStringLiteral("ODDS")),
         entry(menu->filterMainDropDown, QStringLiteral("ODDS"))},
    };
    for (const auto &[item, frames] : hovered) {
        // Compared with its own frame from before, because the clips do not rest on the same one:
        // the open filter button is on 3, others on 1.
        const int before = frames->currentFrame();
        input.hoverTo(item->mapToScene(item->boundingRect().center()));
        EXPECT_EQ(frames->currentFrame(), before) << frames->objectName().toStdString();
    }
    EXPECT_EQ(MainMenuBackgroundDisplay::filterBackground(page().filterMain)->currentFrame(), 3);
    EXPECT_FALSE(shows(page().searchText)) << "no search box either";
    settle();
}

TEST_F(MainMenuBrowserTest, WithHoverTheFilterButtonsHeadersAndListsShowThePointer)
{
    start(GlobalVars::DESKTOP_VERSION);
    TypeHeaders *headers = menu->gameList->typeHeaders();
    PlateDisplay *mainBack = MainMenuBackgroundDisplay::filterBackground(page().filterMain);
    // Uses a point near the corner, the same one the taps below use, so that a tap does not move
    // the pointer and the look after it is that of a button still hovered over.
    const auto over = [this](const QGraphicsItem *item) { input.hoverTo(item->mapToScene(QPointF(5, 5))); };
    const auto away = [this] { input.hoverTo(QPointF(500, 590)); };

    over(page().filterMain);
    EXPECT_EQ(mainBack->currentFrame(), 2);
    input.tap(page().filterMain->mapToScene(QPointF(5, 5)));
    EXPECT_EQ(mainBack->currentFrame(), 4) << "open, the pointer still over it";
    FilterEntryDisplay *odds = entry(menu->filterMainDropDown, QStringLiteral("ODDS"));
    over(odds);
    EXPECT_EQ(odds->currentFrame(), 2);
    EXPECT_EQ(odds->background->currentFrame(), 2);
    // Leaving the entry must bring back its resting frame, while the main button keeps 3 because
    // its list is still open.
    away();
    EXPECT_EQ(odds->currentFrame(), 1);
    EXPECT_EQ(mainBack->currentFrame(), 3);
    over(page().filterMain);
    EXPECT_EQ(mainBack->currentFrame(), 4);
    input.tap(page().filterMain->mapToScene(QPointF(5, 5)));
    EXPECT_EQ(mainBack->currentFrame(), 2) << "closed, the pointer still over it";
    away();
    EXPECT_EQ(mainBack->currentFrame(), 1);

    over(headers->oddsHeader);
    EXPECT_EQ(headers->oddsHeader->currentFrame(), 2);
    over(headers->nameHeader);
    EXPECT_EQ(headers->oddsHeader->currentFrame(), 1);
    EXPECT_EQ(headers->nameHeaderBackground->currentFrame(), 2);
    away();
    EXPECT_EQ(headers->nameHeaderBackground->currentFrame(), 1);

    // A star tapped under the pointer shows its hover look of the new state.
    MenuItem *aces = row(QStringLiteral("acesUp"));
    over(aces->favouriteStar);
    input.tap(aces->favouriteStar->mapToScene(QPointF(5, 5)));
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 4);
    away();
    EXPECT_EQ(aces->favouriteStar->currentFrame(), 3);
    settle();
}

} // namespace

namespace {

// The search of the editions with a search box: typing selects a row, the
// arrow keys move the selection, Enter plays it and Escape lets it go.
class MainMenuSearchTest : public MainMenuBrowserTest
{
protected:
    void SetUp() override
    {
        // The window is the active one, so that the box can hold the focus.
        QEvent activate(QEvent::WindowActivate);
        // Has to come before the start, which gives the box the focus: Qt reports no item as
        // focused while its scene is inactive.
        QCoreApplication::sendEvent(fixture.stage.scene(), &activate);
        start(GlobalVars::DESKTOP_VERSION);
        search = page().searchText;
    }

    MenuItem *selected() const { return menu->gameList->selectedGameItem(); }
    // Empty when no row is selected, so a comparison with a code fails cleanly and does not
    // dereference null.
    QString selectedCode() const { return selected() ? selected()->gameName : QString(); }
    // No border shows but the selected row's.
    void expectOneBorder() const
    {
        // Goes through the rows the filter has taken out as well, so a border left on a hidden row
        // is found. With nothing selected, no row may show one.
        for (MenuItem *item : *menu->gameList->allGameMenuItemsWithoutFilter().array())
            EXPECT_EQ(item->border->isVisibleTo(item), item == selected()) << item->gameName.toStdString();
    }

    InputText *search = nullptr;
};

TEST_F(MainMenuSearchTest, TypingSelectsTheFirstShownRowWhoseNameBeginsWithTheText)
{
    EXPECT_TRUE(shows(search));
    EXPECT_TRUE(search->hasInputFocus()) << "the set-up gives the box the focus";
    type(QStringLiteral("k"));
    EXPECT_EQ(search->text(), QStringLiteral("K")) << "typed in upper case";
    EXPECT_EQ(selectedCode(), QStringLiteral("kingAlbert"));
    expectOneBorder();

    type(QStringLiteral("lONDIKE (1 DECK, DEAL 3"));
    EXPECT_EQ(selectedCode(), QStringLiteral("klondikeDeal3")) << "the name, a blank and the variant text";
    TimerService::instance().advance(100);
    EXPECT_FALSE(saveSceneShot(*fixture.stage.scene(), QSize(1024, 600), QStringLiteral("MainMenu-search.png")).isNull());
    // The box takes the letter although no name fits, so text and selection may differ. The
    // Backspace below removes just this letter.
    type(QStringLiteral("x"));
    EXPECT_EQ(selectedCode(), QStringLiteral("klondikeDeal3")) << "no match keeps the selection";
    expectOneBorder();
    key(QEvent::KeyPress, Qt::Key_Backspace);
    EXPECT_EQ(search->text(), QStringLiteral("KLONDIKE (1 DECK, DEAL 3"));

    // The first in the shown order: by odds, the highest K first.
    tap(menu->gameList->typeHeaders()->oddsHeader);
    EXPECT_FALSE(search->hasInputFocus()) << "a tap elsewhere takes the focus";
    tap(search);
    EXPECT_TRUE(search->hasInputFocus());
    // Emptied first, or the new letter would be added to the old text and match nothing.
    search->setText(QString());
    type(QStringLiteral("k"));
    EXPECT_EQ(selectedCode(), QStringLiteral("klondikeFourDecks"));

    // A game without a variant matches its name and a blank.
    search->setText(QString());
    type(QStringLiteral("batsford "));
    EXPECT_EQ(selectedCode(), QStringLiteral("batsford"));
    settle();
}

TEST_F(MainMenuSearchTest, TheArrowsMoveTheSelectionWithinTheShownRows)
{
    chooseFilter(QStringLiteral("TYPE"), QStringLiteral("SCORER"));
    EXPECT_TRUE(search->hasInputFocus()) << "a choice gives the box the focus back";
    type(QStringLiteral("c"));
    EXPECT_EQ(selectedCode(), QStringLiteral("cribbageSquare"));
    // The four shown rows are bowling, cribbageSquare and the two poker squares. From the second,
    // the first press reaches the third and the next two reach the fourth and stay there.
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(selectedCode(), QStringLiteral("pokerSquareAmerican"));
    key(QEvent::KeyPress, Qt::Key_Down);
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(selectedCode(), QStringLiteral("pokerSquareEnglish")) << "the last shown row stays";
    // Moved to the front so that the later check can tell: the text is the one letter C, so its
    // end is position 1.
    search->lineEdit()->setCursorPosition(0);
    // One press more than needed: from the fourth row three presses reach the first, and the last
    // must not wrap round or clear the selection.
    for (int i = 0; i < 4; ++i)
        key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(selectedCode(), QStringLiteral("bowling")) << "the first shown row stays";
    EXPECT_EQ(search->lineEdit()->cursorPosition(), 1) << "the caret goes to the end";
    expectOneBorder();

    // The keys come once: the stage's key-ups are not heard while the box has the focus.
    key(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(selectedCode(), QStringLiteral("bowling"));

    // A row the filter takes away is no longer selected.
    chooseFilter(QStringLiteral("TYPE"), QStringLiteral("SPIDER"));
    EXPECT_EQ(selected(), nullptr);
    expectOneBorder();
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(selected(), nullptr) << "nothing to move";
    settle();
}

TEST_F(MainMenuSearchTest, ASelectedRowFarDownIsScrolledIntoView)
{
    type(QStringLiteral("w"));
    ASSERT_EQ(selectedCode(), QStringLiteral("westcliff"));
    // The row's distance from the top of the view: the scroll offset, negative when scrolled down,
    // plus the container's place and the row's place in it. For example -400 + 20 + 500 = 120.
    const qreal top = menu->gameList->contentY() + menu->gameList->rowsContainer()->y() + selected()->y();
    EXPECT_LT(menu->gameList->contentY(), 0) << "scrolled";
    EXPECT_GE(top, 0);
    // Together with the check above, the row must be in view with its full height, not just with
    // an edge.
    EXPECT_LE(top + selected()->height(), menu->gameList->viewport()->viewRect().height());

    // Back up the list: the row comes in below the header row, not under it.
    search->setText(QString());
    type(QStringLiteral("a"));
    ASSERT_EQ(selectedCode(), QStringLiteral("accordionDealAll"));
    EXPECT_EQ(menu->gameList->contentY() + menu->gameList->rowsContainer()->y() + selected()->y(), 21);
    EXPECT_EQ(menu->gameList->typeHeaders()->y(), GameList::LIST_Y) << "the header row sits right above it";
    settle();
}

TEST_F(MainMenuSearchTest, EnterPlaysTheSelectionAndEscapeLetsItGo)
{
    menu->currentPlayer()->options->showAnimations = false;
    key(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_FALSE(menu->gameStage->isVisible()) << "nothing selected, no help page: nothing";

    type(QStringLiteral("gol"));
    ASSERT_EQ(selectedCode(), QStringLiteral("golfAceKingWrap"));
    key(QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(search->text(), QString());
    expectOneBorder();

    type(QStringLiteral("gol"));
    key(QEvent::KeyPress, Qt::Key_Down);
    // Kept because playing clears the selection, and the border of this very row is checked
    // afterwards.
    MenuItem *played = selected();
    key(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("golfKingEndsSequence"));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FALSE(played->border->isVisibleTo(played));
    EXPECT_FALSE(search->hasInputFocus()) << "the keys are the game's";

    emit menu->game->interfaceDisplay()->button(QStringLiteral("menuButton"))->clicked();
    // The way back to the menu takes time, so the game's stage is checked for being hidden after
    // the effects have ended.
    settle();
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_EQ(search->text(), QString()) << "emptied on the way back";
    EXPECT_TRUE(search->hasInputFocus());
    settle();
}

TEST_F(MainMenuSearchTest, EnterOnTheHelpPagePlaysItsGameWhateverRowIsSelected)
{
    menu->currentPlayer()->options->showAnimations = false;
    type(QStringLiteral("ag"));
    ASSERT_EQ(selectedCode(), QStringLiteral("agnesBernauer"));
    tap(row(QStringLiteral("acesUp"))->helpButton);
    ASSERT_TRUE(menu->startGamePanel->isShowing());
    // The tap on the help button took the focus from the box, so Enter reaches the stage as a
    // release. The open page decides: acesUp starts, though agnesBernauer was the selected row.
    key(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("acesUp"));
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    settle();
}

TEST_F(MainMenuSearchTest, ClosingTheLastDialogGivesTheBoxTheFocusBack)
{
    tap(page().statsButton);
    // Opened second, so it is on top, and Escape closes this one and leaves the statistics below
    // it.
    tap(page().creditsButton);
    // Taken away on purpose, so that the focus at the end must have been given back. Without it
    // the stage also hears the key release that follows.
    search->clearFocus();
    key(QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_EQ(menu->windowsOpen->top(), menu->allStatsPanel);
    EXPECT_FALSE(search->hasInputFocus()) << "a dialog is still open";
    emit menu->allStatsPanel->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.closeButton"))->clicked();
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    EXPECT_TRUE(search->hasInputFocus());
    settle();
}

} // namespace
