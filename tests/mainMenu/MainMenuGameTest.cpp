/*
 * Plays the main menu and its game screen through synthetic taps, drags, key releases and button
 * signals, then checks which layer, dialog, filter or statistic results. Each test gets a fresh
 * fixture with a started menu and an input helper bound to the fixture's scene. Time is advanced
 * by hand, so a check can look at the moment right after a tap, at the middle of the layer's zoom,
 * or at the rest state that settle() reaches. The usual path is a tap on a row, settle(), a move
 * or none on the table, then leaveGame(), whose argument has to match whether a move was made.
 */
#include "support/MainMenuFixture.h"
#include "support/SceneInput.h"
#include "support/TableDriver.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "gameScreen/InGameMenuPanel.h"
#include "gameScreen/InterfaceDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "library/display/ButtonClip.h"
#include "library/display/StagePanel.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "mainMenu/CreditsPanel.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/StartGamePanel.h"
#include "mainMenu/VersionHistoryPanel.h"

#include <QFile>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// The main menu with its game screen: a game started from the list and left again.
class MainMenuGameTest : public ::testing::Test
{
protected:
    // Looks the row up in whatever menu the pointer holds now, so it stays right after a test has
    // replaced the menu by a restart.
    MenuItem *row(const QString &nameCode) const { return menu->row(nameCode); }

    // The point is in the item's own coordinates and is mapped at the moment of the tap, so it
    // follows an item that has scrolled or been laid out anew.
    void tap(const QGraphicsItem *item, QPointF at) { input.tap(item->mapToScene(at)); }
    // The point (120, 17) lies on the row's body, clear of its star, help and statistics buttons,
    // which react in ways of their own.
    void tapRow(const QString &nameCode) { tap(row(nameCode), QPointF(120, 17)); }

    // Lets cards land and the layer effects end.
    void settle()
    {
        // Runs at least 60 steps of 10 ms, because no card moves yet while the layer is opening
        // and a count of 0 would end the loop too early. After that it goes on while cards move,
        // and the limit of 2000 steps, 20 seconds of timer time, keeps a card that never lands
        // from hanging the test.
        for (int step = 0; step < 2000 && (Card::NUMBER_OF_CARDS_MOVING() > 0 || step < 60); ++step)
            TimerService::instance().advance(10);
    }

    // The tests pass true after a move on the table, when quitting asks for confirmation, and
    // false for an untouched table, which closes without asking.
    void leaveGame(bool confirm)
    {
        // The signals are emitted directly, so leaving does not depend on where the buttons lie or
        // on whether something covers them.
        emit menu->game->interfaceDisplay()->button(QStringLiteral("menuButton"))->clicked();
        if (confirm)
            emit menu->game->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"))->clicked();
        settle();
    }

    // Members are initialised in the order of their declaration: the menu is started by the
    // fixture and the input needs the fixture's scene, so the fixture has to stay first.
    MainMenuFixture fixture;
    MainMenuProbe *menu = fixture.start();
    SceneInput input{*fixture.stage.scene()};
};

// Follows one game from tap to statistics and pins the order of events: the layer opens, cards are
// dealt, the layer closes, and the table goes last.
TEST_F(MainMenuGameTest, AGuestTapsAGameIntoPlayAndComesBackToItsStatistics)
{
    QStringList layerEvents;
    QObject::connect(menu->gameStage, &StagePanel::panelOpenedEnd, [&] { layerEvents << "opened"; });
    QObject::connect(menu->gameStage, &StagePanel::panelClosedStart, [&] {
        // Notes whether the table still exists as the layer begins to close. The bool is written
        // as 1 or 0, so "table 1" means the cards stay visible during the closing effect.
        layerEvents << QStringLiteral("closes, table %1").arg(menu->game->cardEngine() != nullptr);
    });
    // Drops what was played at start-up, so the check for the start sound below looks at sounds
    // from the tap onwards.
    SoundPlayer::instance().clearPlayed();
    tapRow(QStringLiteral("acesUp"));
    EXPECT_EQ(menu->currentGameName, QStringLiteral("acesUp"));
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("acesUp"));
    EXPECT_TRUE(menu->gameStage->isVisible());
    // Has to be read before any time is advanced, since the scale grows with the timer.
    EXPECT_LT(menu->gameStage->scale(), 0.1) << "the layer zooms in";
    EXPECT_TRUE(SoundPlayer::instance().played().contains(MainMenu::START_GAME_SOUND));
    // Stops inside the zoom: panelOpenedEnd has not fired after these 400 ms, as the empty event
    // list confirms, and dealing has to wait for that signal.
    TimerService::instance().advance(400);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0) << "no card dealt while the layer opens";
    EXPECT_TRUE(layerEvents.isEmpty());
    settle();
    ASSERT_TRUE(menu->game->cardEngine());
    EXPECT_TRUE(menu->game->cardEngine()->allowInteraction()) << "dealt once the layer had opened";

    // A single click on the stock turns the deal into a play that counts. Leaving now asks for
    // confirmation and the game is booked as not won.
    TableDriver(*menu->game->cardEngine()).clickStock();
    settle();
    leaveGame(true);
    EXPECT_EQ(layerEvents, (QStringList{"opened", "closes, table 1"})) << "the table is cleared once the layer closed";
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->cardEngine(), nullptr);
    EXPECT_TRUE(menu->mainMenuStage->isVisible()) << "the menu stayed open under the game";

    // One play and no win: the count is 1 and the percentage 0 of 1, so "0%" and not the dash of a
    // game never played.
    const MenuItem *played = row(QStringLiteral("acesUp"));
    EXPECT_EQ(played->playsText->text(), QStringLiteral("1"));
    EXPECT_EQ(played->winPercentageText->text(), QStringLiteral("0%"));
    EXPECT_EQ(MainMenuBackgroundDisplay::statText(menu->mainMenu->playsStat)->text(), QStringLiteral("1"));
    // There is no wait of its own for the delayed write; the time settle() advanced inside
    // leaveGame() has to cover it.
    EXPECT_TRUE(fixture.storeOnDevice().contains("acesUp")) << "the play was written soon after";
}

// The counterpart of the test above: with animations off, the layer has to appear and vanish
// without passing through its effect signals.
TEST_F(MainMenuGameTest, WithoutAnimationsAGameStartsAndEndsAtOnce)
{
    // Has to be set before the tap, because the tap itself opens the layer.
    menu->currentPlayer()->options->showAnimations = false;
    QStringList layerEvents;
    // Both connections are to the start signals, so even an effect that began and was cut short
    // would leave an entry.
    QObject::connect(menu->gameStage, &StagePanel::panelOpenedStart, [&] { layerEvents << "opens"; });
    QObject::connect(menu->gameStage, &StagePanel::panelClosedStart, [&] { layerEvents << "closes"; });
    tapRow(QStringLiteral("alhambra"));
    EXPECT_TRUE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->gameStage->scale(), 1);
    // The layer is there at once, but the table is checked after a settle(), so that cards still
    // being dealt can land before it accepts input.
    settle();
    EXPECT_TRUE(menu->game->cardEngine()->allowInteraction());
    leaveGame(false);
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->cardEngine(), nullptr);
    EXPECT_TRUE(layerEvents.isEmpty()) << "no layer effect either way";
}

TEST_F(MainMenuGameTest, ADragOfTheListEndsOverARowWithoutStartingIt)
{
    // Taken once, in scene coordinates: the row moves with the list during the drag, and mapping
    // it again would bend the finger's path.
    const QPointF from = row(QStringLiteral("acesUp"))->mapToScene(QPointF(120, 17));
    input.press(from);
    input.moveTo(from - QPointF(0, 60));
    input.moveTo(from - QPointF(0, 120));
    input.release(from - QPointF(0, 120));
    // Scrolling down the list moves its content up, so contentY goes from 0 to a negative value.
    // This proves that the gesture was taken as a drag and not just ignored.
    EXPECT_LT(menu->gameList->contentY(), 0) << "the list scrolled";
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->cardEngine(), nullptr);
    settle();
}

// Covers three ways to touch a row's buttons: a press that began on the row's body, a tap on the
// button itself, and a start from the statistics panel that such a tap opened.
TEST_F(MainMenuGameTest, TheRowsButtonsDoNotStartTheGameButTheStatisticsPanelCan)
{
    MenuItem *aces = row(QStringLiteral("acesUp"));
    // A press on the row that ends, without a scroll, on one of its buttons is no tap on the row.
    for (const IconButton *button : {aces->favouriteStar, aces->helpButton, aces->statsButton}) {
        // Press and release hit different items on purpose. Neither the row, where it began, nor
        // the button, where it ended, may treat it as a tap.
        input.press(aces->mapToScene(QPointF(120, 17)));
        input.release(button->mapToScene(button->boundingRect().center()));
        EXPECT_FALSE(menu->gameStage->isVisible()) << button->objectName().toStdString();
    }
    EXPECT_FALSE(menu->startGamePanel->isShowing()) << "nor a tap on the button";

    tap(aces->favouriteStar, QPointF(16, 17));
    tap(aces->helpButton, QPointF(27, 17));
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_TRUE(menu->startGamePanel->isShowing());
    // A key release is sent, not a press, and it goes to the stage, which passes it on to the open
    // dialog. The help page has to close here before the statistics button is tapped.
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.stage, &escape);
    settle();

    tap(aces->statsButton, QPointF(27, 17));
    EXPECT_FALSE(menu->gameStage->isVisible());
    EXPECT_TRUE(menu->statsPanel->isShowing());
    EXPECT_EQ(menu->statsPanel->currentGameName(), QStringLiteral("acesUp"));
    EXPECT_EQ(menu->windowsOpen->top(), menu->statsPanel);
    settle();

    // The dotted path names nested children from the panel inwards. This button has to take the
    // panel off the window stack as well as start the game the panel was showing.
    emit menu->statsPanel->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.startButton"))->clicked();
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    EXPECT_TRUE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("acesUp"));
    settle();
    leaveGame(false);
}

// Runs without animations, so that what is checked after the tap depends on the game being shown
// and not on a half-open layer.
TEST_F(MainMenuGameTest, KeysGoToTheGameWhileItShowsAndDeactivationPausesIt)
{
    menu->currentPlayer()->options->showAnimations = false;
    tapRow(QStringLiteral("acesUp"));
    settle();
    // The stage's signal for a program that loses the foreground. With a table in play it has to
    // open the game's menu and put it on the same window stack as the main menu's dialogs.
    emit fixture.stage.deactivated();
    EXPECT_TRUE(menu->game->menu()->isShowing()) << "the pause menu opens over the table";
    EXPECT_EQ(menu->windowsOpen->top(), menu->game->menu());

    // Goes to the same stage as in the menu tests; with the game showing, it closes the pause menu
    // and leaves the game layer itself open.
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.stage, &escape);
    EXPECT_FALSE(menu->game->menu()->isShowing()) << "the game's own Escape closes its pause menu";
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    EXPECT_TRUE(menu->gameStage->isVisible());
    leaveGame(false);

    emit fixture.stage.deactivated();
    EXPECT_TRUE(menu->windowsOpen->isEmpty()) << "no game on the table: nothing to pause";
}

TEST_F(MainMenuGameTest, AGameWithoutRulesSaysSoAndLeadsBack)
{
    // The menu was already started while the test object was built, so the list of games without
    // rules takes effect through a restart, and the pointer has to be replaced by the new menu.
    fixture.gamesWithoutRules = {QStringLiteral("amazons")};
    menu = fixture.restart();
    // Set after the restart, because a restart brings in a new guest and options changed before it
    // would be gone.
    menu->currentPlayer()->options->showAnimations = false;
    tapRow(QStringLiteral("amazons"));
    EXPECT_TRUE(menu->game->noRulesPopUp()->isShowing());
    emit menu->game->noRulesPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.okButton"))->clicked();
    settle();
    EXPECT_FALSE(menu->gameStage->isVisible());
    // The dash stands for no plays: a game that could not be dealt must not be counted as played
    // or lost.
    EXPECT_EQ(row(QStringLiteral("amazons"))->playsText->text(), QStringLiteral("-"));
}

} // namespace

namespace {

TEST_F(MainMenuGameTest, TheHelpButtonOpensTheHelpPageWhoseStartOrEnterPlaysTheGame)
{
    menu->currentPlayer()->options->showAnimations = false;
    tap(row(QStringLiteral("alhambra"))->helpButton, QPointF(27, 17));
    EXPECT_TRUE(menu->startGamePanel->isShowing());
    EXPECT_EQ(menu->startGamePanel->currentGameName(), QStringLiteral("alhambra"));
    EXPECT_EQ(menu->windowsOpen->top(), menu->startGamePanel);
    EXPECT_FALSE(menu->gameStage->isVisible());

    // The same event is sent twice: first with the help page on top of the stack, where it starts
    // that page's game, and again at the end with the stack empty.
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.stage, &enter);
    EXPECT_FALSE(menu->startGamePanel->isShowing());
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    EXPECT_TRUE(menu->gameStage->isVisible());
    EXPECT_EQ(menu->game->currentGameName(), QStringLiteral("alhambra"));
    settle();
    leaveGame(false);

    // Enter with no help page open does nothing.
    QCoreApplication::sendEvent(&fixture.stage, &enter);
    EXPECT_FALSE(menu->gameStage->isVisible());
}

TEST_F(MainMenuGameTest, TheCreditsOpenOverTheMenuAndTheirOwnDialogsStackOnThem)
{
    tap(menu->mainMenu->creditsButton, QPointF(14, 15));
    EXPECT_EQ(menu->windowsOpen->top(), menu->creditsPanel);
    // Emitting the panel's signal stands for its button. The version history is laid on the
    // credits without closing them, so the stack holds two.
    emit menu->creditsPanel->showVersionHistory();
    EXPECT_EQ(menu->windowsOpen->length(), 2);
    EXPECT_EQ(menu->windowsOpen->top(), menu->versionHistoryPanel);
    // The Back key of a phone is handled as Escape is: one release takes one dialog off the stack.
    QKeyEvent back(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.stage, &back);
    EXPECT_EQ(menu->windowsOpen->top(), menu->creditsPanel) << "Back closes the top one only";
    QCoreApplication::sendEvent(&fixture.stage, &back);
    EXPECT_TRUE(menu->windowsOpen->isEmpty());
    settle();
}

TEST_F(MainMenuGameTest, TheHelpPagesPackTypeTimeAndSkillButtonsChooseTheListsFilter)
{
    // Each case names a game, a button on its help page, and the main and sub filter that button
    // has to choose. The decks button appears twice because its sub filter depends on the game:
    // "STRIPPED" for one, "4" for the other.
    const struct
    {
        const char *nameCode;
        const char *button;
        const char *main;
        const char *sub;
    } cases[] = {
        {"amazons", "decks", "DECKS", "STRIPPED"},
        {"klondikeFourDecks", "decks", "DECKS", "4"},
        {"bakersDozen", "typeButton", "TYPE", "BAKER'S DOZEN"},
        {"spider2Suits", "timeButton", "TIME", "MEDIUM"},
        {"kingAlbert", "skillButton", "SKILL", "DIFFICULT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nameCode);
        emit row(QString::fromLatin1(c.nameCode))->helpButton->clicked(); // most rows are further down the list
        ASSERT_TRUE(menu->startGamePanel->isShowing());
        TimerService::instance().advance(100); // faded in
        auto *button = menu->startGamePanel->childAs<ButtonClip>(QStringLiteral("panel.panel.scrollStage.scrollerContent.")
                                                                 + QString::fromLatin1(c.button));
        // The path is put together from a name in the table, so a misspelt one has to stop the
        // test here and not at the tap, which reads the button's position.
        ASSERT_NE(button, nullptr);
        // A real tap this time, so the button also has to be in view on the page and not covered.
        tap(button, QPointF(10, 10));
        EXPECT_FALSE(menu->startGamePanel->isShowing());
        EXPECT_TRUE(menu->windowsOpen->isEmpty()) << "the page closed itself and left the stack";
        EXPECT_EQ(MainMenuBackgroundDisplay::filterText(menu->mainMenu->filterMain)->text(), QString::fromLatin1(c.main));
        EXPECT_EQ(MainMenuBackgroundDisplay::filterText(menu->mainMenu->filterSub)->text(), QString::fromLatin1(c.sub));
        // Asks for visibility as seen from the menu page, so the answer does not hang on whether
        // something above that page is hidden.
        EXPECT_TRUE(menu->mainMenu->filterSub->isVisibleTo(menu->mainMenu));
        EXPECT_EQ(menu->currentPlayer()->options->selectedFilterMain, QString::fromLatin1(c.main)) << "saved";
        EXPECT_EQ(menu->currentPlayer()->options->selectedFilterSub, QString::fromLatin1(c.sub));
        // Lets the page finish closing before the next case opens it again for another game.
        settle();
    }
}

} // namespace
