/*
 * Drives a whole game screen through keys, button signals and pointer events, and checks what
 * follows: the play records in the store, the stack of open windows, whether the table takes
 * input, and where the bars and buttons stand. The fixture supplies the store, the rules and the
 * lent panels; a test starts a deal, plays moves and reads the state back. Time passes through the
 * timer service, so timed deals, fades and the clock are advanced by hand. Tests that loop over a
 * case table reuse one screen, so they clear the stage between cases.
 */
#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "gameScreen/CounterDisplay.h"
#include "gameScreen/Game.h"
#include "gameScreen/GameOverPanel.h"
#include "gameScreen/InGameMenuPanel.h"
#include "gameScreen/InterfaceDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "gameScreen/TableBackdrop.h"
#include "gameScreen/WonGamePanel.h"
#include "library/display/BarButton.h"
#include "library/display/ButtonClip.h"
#include "library/display/FilledBox.h"
#include "library/display/TextField.h"
#include "library/effects/Fireworks.h"
#include "library/effects/ParticleRenderer.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/WindowStack.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/records/GameRecord.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include "support/GameFixture.h"
#include "support/SceneInput.h"

#include <QSignalSpy>

namespace {

// Helpers that press buttons by emitting their clicked signal, found by dotted path. That skips
// hit testing and visibility, so a press reaches the handlers even from a hidden or disabled
// button, and the screen itself has to refuse it.
class GameTest : public GameFixture
{
protected:
    void answer(bool yes)
    {
        const char *name = yes ? "panel.panel.yesButton" : "panel.panel.noButton";
        emit game->quitPopUp()->childAs<ButtonClip>(QString::fromLatin1(name))->clicked();
    }
    void clickMenu(const char *name)
    {
        emit game->menu()->childAs<ButtonClip>(QStringLiteral("panel.panel.") + QString::fromLatin1(name))->clicked();
    }
    // Quit, new deal and restart share one question panel, so its title is what tells them apart.
    QString question() const
    {
        return game->quitPopUp()->childAs<TextField>(QStringLiteral("panel.panel.titleText"))->text();
    }
    // The table as the engine reports a win: input closed, then the event.
    void win()
    {
        engine()->pause();
        emit engine()->gameWon();
    }
    // Frames as the tests below read them: 1 at rest, 2 lit by the pointer, 3 disabled. The
    // truncation button differs, with 3 and 4 as rest and hover while the table is untruncated.
    int frame(const char *button) const
    {
        return game->interfaceDisplay()->button(QString::fromLatin1(button))->currentFrame();
    }
    // Input can be closed with no window on the stack, as after a win, and open with one on it, as
    // under the new-deal question. Neither can be told from the other, so tests check this beside
    // the stack.
    bool running() const { return engine()->allowInteraction(); }
};

struct RecordCase
{
    const char *name;
    // m a counted move, 0 an undo step opened without a counted move, W a win,
    // M N R the quit, new-deal and restart keys, y n an answer to the question.
    const char *script;
    // Titles in the order the questions opened, joined by commas; empty when nothing was asked.
    const char *questions;
    // One letter a record, in stored order: p for a play in progress, n for one that has ended.
    // The wins use the same letters.
    const char *losses;
    const char *wins;
    int mainMenu;
    // The first deal counts too, so 1 means that no further table was made.
    int deals;
};

TEST_F(GameTest, PlayRecordsAndQuestionsFollowThePlay)
{
    // Take "mNym": m opens a record, p; N asks START NEW GAME; y turns that record to n and deals
    // the second table; the last m appends a record of its own. That leaves losses "np", no wins
    // and 2 deals.
    const RecordCase cases[] = {
        {"left before the first move", "M", "", "", "", 1, 1},
        {"dealt again before the first move", "N", "", "", "", 0, 2},
        {"the first move records a play in progress", "m", "", "p", "", 0, 1},
        {"later moves keep that one record", "mmm", "", "p", "", 0, 1},
        {"quit confirmed: a loss", "mMy", "QUIT GAME", "n", "", 1, 1},
        {"quit refused: the play goes on", "mMn", "QUIT GAME", "p", "", 0, 1},
        {"new deal confirmed: a loss, and the next deal its own record", "mNym", "START NEW GAME", "np", "", 0, 2},
        {"new deal refused", "mNn", "START NEW GAME", "p", "", 0, 1},
        {"restart confirmed: a loss", "mRy", "RESTART GAME", "n", "", 0, 2},
        {"restart before the first move asks nothing", "R", "", "", "", 0, 2},
        {"a win moves the record to the wins", "mW", "", "", "n", 0, 1},
        {"after a win restart does nothing and the new deal asks nothing", "mWRN", "", "", "n", 0, 2},
        {"after a win quitting asks nothing", "mWM", "", "", "n", 1, 1},
        {"a record before any counted move is a play in progress", "0My", "QUIT GAME", "n", "", 1, 1},
        {"and restarting it asks too", "0Ry", "RESTART GAME", "n", "", 0, 2},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The store and both counters outlive a case, so they are emptied before the deal;
        // otherwise records and deals of earlier scripts would be counted again.
        player->gameData.clear();
        mainMenuShown = 0;
        rules->made = 0;
        start();
        QStringList asked;
        for (const char *step = c.script; *step; ++step) {
            // A title is noted only on the step that takes the question from hidden to showing.
            // Without the state from before the step, a question left open over several steps
            // would be listed once for each.
            const bool askedBefore = game->quitPopUp()->isShowing();
            switch (*step) {
            case 'm': stockMove(); break;
            case '0': emit engine()->movesChanged(); break;
            case 'W': win(); break;
            case 'M': key(Qt::Key_M); break;
            case 'N': key(Qt::Key_N); break;
            case 'R': key(Qt::Key_R); break;
            case 'y': answer(true); break;
            case 'n': answer(false); break;
            default: ADD_FAILURE() << "unknown step " << *step;
            }
            if (!askedBefore && game->quitPopUp()->isShowing())
                asked << question();
        }
        EXPECT_EQ(asked.join(QLatin1Char(',')), QString::fromLatin1(c.questions));
        EXPECT_EQ(statuses(losses()), QString::fromLatin1(c.losses));
        EXPECT_EQ(statuses(wins()), QString::fromLatin1(c.wins));
        EXPECT_EQ(mainMenuShown, c.mainMenu);
        EXPECT_EQ(rules->made, c.deals);
        EXPECT_EQ(stack(), QStringLiteral("[]")) << "every question taken off the stack";
        game->clearStage();
    }
}

// The store, the screen and the menu must hold the same shared record, not equal copies. The
// pointers are compared for that reason, and the later changes are read back through the pointer
// taken after the first move.
TEST_F(GameTest, TheRecordFollowsTheCountersAndIsTheStoresOwnObject)
{
    start();
    EXPECT_EQ(player->gameData.value(QStringLiteral("klondikeDeal1")), nullptr) << "no record before the first move";
    stockMove();
    ASSERT_EQ(losses().size(), 1);
    const std::shared_ptr<PlayRecord> record = losses().first();
    EXPECT_EQ(game->currentGameData(), record);
    EXPECT_EQ(game->menu()->currentGameData, record);
    stockMove();
    TimerService::instance().advance(3000);
    engine()->score = 7;
    // The score is set by hand, so its signal has to be sent by hand as well before the record and
    // the bar are checked.
    emit engine()->scoreChanged();
    EXPECT_EQ(record->moves, 2);
    EXPECT_EQ(record->time, 3);
    EXPECT_EQ(record->score, 7);
    const InterfaceDisplay *bars = game->interfaceDisplay();
    EXPECT_EQ(bars->counter(QStringLiteral("movesText"))->textField()->text(), QStringLiteral("2"));
    EXPECT_EQ(bars->counter(QStringLiteral("timeText"))->textField()->text(), QStringLiteral("00:03"));
    EXPECT_EQ(bars->counter(QStringLiteral("scoreText"))->textField()->text(), QStringLiteral("7"));
}

TEST_F(GameTest, AWinMovesItsOwnRecordPastDownloadedOnes)
{
    // Each call makes a new object, so records with equal figures can still be told apart by
    // pointer.
    auto downloaded = [] { return std::make_shared<PlayRecord>(9, 99, 1, PlayRecord::STATUS_ON_SERVER); };
    auto record = std::make_shared<GameRecord>();
    record->stats->lossesData << downloaded();
    record->stats->winsData << downloaded();
    player->gameData.insert(QStringLiteral("klondikeDeal1"), record);
    start();
    stockMove();
    // The synchroniser appends what it downloads while the play goes on.
    record->stats->lossesData << downloaded();
    // 75 seconds, shown as 01:15 in the won-game window.
    TimerService::instance().advance(75000);
    win();
    EXPECT_EQ(statuses(losses()), QStringLiteral("dd"));
    EXPECT_EQ(statuses(wins()), QStringLiteral("dn"));
    EXPECT_EQ(wins().last(), game->currentGameData());

    const WonGamePanel *window = game->wonWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->childAs<CounterDisplay>(QStringLiteral("panel.panel.timeText"))->textField()->text(),
              QStringLiteral("01:15"));
    EXPECT_EQ(window->childAs<CounterDisplay>(QStringLiteral("panel.panel.movesText"))->textField()->text(),
              QStringLiteral("1"));
    // The downloaded win and this one make 2.
    EXPECT_EQ(stats->childAs<TextField>(QStringLiteral("panel.panel.content.winsText"))->text(), QStringLiteral("2"))
        << "the lent statistics are filled again after the win";
    EXPECT_EQ(help->fills, 2) << "once at the deal, once at the win";
    EXPECT_FALSE(window->fireworks()->renderer()->running()) << "animations are off";
    EXPECT_EQ(frame("undoButton"), 3);
    EXPECT_EQ(frame("redoButton"), 3);
    EXPECT_EQ(frame("restartButton"), 3);
}

// The flush counter runs on across the cases, so each step is compared with the count just before
// it. Exactly one more is expected, which catches a missing write as well as a doubled one.
TEST_F(GameTest, APlayThatBeginsOrEndsIsWrittenAtOnce)
{
    const struct
    {
        const char *name;
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<void()> end;
    } cases[] = {
        {"won", [this] { win(); }},
        {"lost", [this] { emit engine()->gameLost(); }},
        {"given up", [this] {
             // Two presses, the button and the answer, are together allowed a single write.
             click("menuButton");
             emit game->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"))->clicked();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const int beforeMove = store->flushes;
        stockMove();
        EXPECT_EQ(store->flushes, beforeMove + 1) << "the new record in progress";
        const int beforeEnd = store->flushes;
        c.end();
        EXPECT_EQ(store->flushes, beforeEnd + 1) << "the end, even when no tap follows it";
        game->clearStage();
    }
}

// A loss reported by the engine does not end the play, since an undo can take it back. The record
// therefore stays p until the player leaves the deal.
TEST_F(GameTest, ALostGameShowsTheNoticeUntilItsUndo)
{
    start();
    stockMove();
    emit engine()->gameLost();
    EXPECT_TRUE(game->gameOverPanel()->isVisible());
    EXPECT_EQ(SoundPlayer::instance().played().count(Game::LOST_GAME_SOUND), 1);
    emit engine()->undoGameLost();
    EXPECT_FALSE(game->gameOverPanel()->isVisible());
    EXPECT_EQ(statuses(losses()), QStringLiteral("p")) << "a found loss is still a play in progress";
    emit engine()->gameLost();
    // The sound count runs over the whole test: the first loss makes 1, the second, just above,
    // makes 2, and the third comes with sounds off and must leave it at 2.
    player->options->playSounds = false;
    key(Qt::Key_N);
    answer(true);
    EXPECT_FALSE(game->gameOverPanel()->isVisible()) << "a new deal hides it";
    emit engine()->gameLost();
    EXPECT_EQ(SoundPlayer::instance().played().count(Game::LOST_GAME_SOUND), 2) << "silent with sounds off";
}

struct KeyCase
{
    const char *name;
    // e: empty stack, m: pause menu, h: help page, q: quit question, n: new-deal question,
    // w: won, the won-game window showing.
    char state;
    int key;
    // Names of the open windows from the bottom up, so in "[menu quitPopUp]" the question is on
    // top.
    const char *stack;
    // Whether the table takes input after the key.
    bool running;
    // -: nothing else, u: undone, f: a card sent home, t: untruncated, d: dealt again.
    char effect;
};

TEST_F(GameTest, KeysActByTheWindowStack)
{
    // Two states show why one check is not enough. Under the new-deal question the table still
    // runs, so only the stack can stop the finish key; after a win the stack is empty, so only the
    // closed input can.
    const KeyCase cases[] = {
        {"undo", 'e', Qt::Key_Z, "[]", true, 'u'},
        {"undo by backspace", 'e', Qt::Key_Backspace, "[]", true, 'u'},
        {"no undo under the menu", 'm', Qt::Key_Z, "[menu]", false, '-'},
        {"finish by Enter", 'e', Qt::Key_Return, "[]", true, 'f'},
        {"finish by C", 'e', Qt::Key_C, "[]", true, 'f'},
        {"no finish under the running new-deal question", 'n', Qt::Key_Return, "[quitPopUp]", true, '-'},
        {"no finish under the menu", 'm', Qt::Key_C, "[menu]", false, '-'},
        {"no finish after a win", 'w', Qt::Key_Return, "[]", false, '-'},
        {"escape pauses", 'e', Qt::Key_Escape, "[menu]", false, '-'},
        {"a phone's back key pauses too", 'e', Qt::Key_Back, "[menu]", false, '-'},
        {"escape closes the menu", 'm', Qt::Key_Escape, "[]", true, '-'},
        {"back closes the help page", 'h', Qt::Key_Back, "[]", true, '-'},
        {"escape answers the top bar's question no", 'q', Qt::Key_Escape, "[]", true, '-'},
        {"escape does nothing over the won window", 'w', Qt::Key_Escape, "[]", false, '-'},
        {"P pauses over the won window", 'w', Qt::Key_P, "[menu]", false, '-'},
        {"P closes the menu", 'm', Qt::Key_P, "[]", true, '-'},
        {"P leaves the help page", 'h', Qt::Key_P, "[help]", false, '-'},
        {"quit asks and pauses", 'e', Qt::Key_Q, "[quitPopUp]", false, '-'},
        {"no quit over the menu", 'm', Qt::Key_M, "[menu]", false, '-'},
        {"the new-deal question does not pause", 'e', Qt::Key_N, "[quitPopUp]", true, '-'},
        {"after a win N deals at once", 'w', Qt::Key_N, "[]", true, 'd'},
        {"restart asks over the menu", 'm', Qt::Key_R, "[menu quitPopUp]", false, '-'},
        {"restart asks above the help page", 'h', Qt::Key_R, "[help quitPopUp]", false, '-'},
        {"restart does not ask over a question", 'q', Qt::Key_R, "[quitPopUp]", false, '-'},
        {"no restart after a win", 'w', Qt::Key_R, "[]", false, '-'},
        {"truncation at any time", 'm', Qt::Key_T, "[menu]", false, 't'},
        {"H opens the help page", 'e', Qt::Key_H, "[help]", false, '-'},
        {"H closes it", 'h', Qt::Key_H, "[]", true, '-'},
        {"another panel's letter does nothing", 'h', Qt::Key_S, "[help]", false, '-'},
        {"S opens the statistics", 'e', Qt::Key_S, "[stats]", false, '-'},
        {"X opens the settings", 'e', Qt::Key_X, "[settings]", false, '-'},
        {"no panel over the menu", 'm', Qt::Key_X, "[menu]", false, '-'},
        {"any other key", 'e', Qt::Key_A, "[]", true, '-'},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // One counted move gives undo a step to take back and makes quit, new deal and restart ask
        // instead of acting at once.
        stockMove();
        switch (c.state) {
        case 'm': key(Qt::Key_P); break;
        case 'h': key(Qt::Key_H); break;
        case 'q': key(Qt::Key_M); break;
        case 'n': key(Qt::Key_N); break;
        case 'w': win(); break;
        default: break;
        }
        // Taken after the state is set up, so the differences below come from the tested key
        // alone.
        const int deals = rules->made;
        const int undoNumber = engine()->undoNumber;
        const int moves = engine()->moves;
        key(c.key);
        EXPECT_EQ(stack(), QString::fromLatin1(c.stack));
        EXPECT_EQ(running(), c.running);
        // The first match wins, and the order matters: a new table also starts with no undo steps,
        // so a fresh deal has to be recognised before a lowered undo number. A dash means that
        // none of the four effects took place.
        const char effect = rules->made > deals                 ? 'd'
                            : engine()->undoNumber < undoNumber ? 'u'
                            : engine()->moves > moves           ? 'f'
                            : game->untruncated()               ? 't'
                                                                : '-';
        EXPECT_EQ(effect, c.effect);
        // Close whatever is open for the next case.
        while (SimplePanel *top = windows->pop())
            top->setShown(false);
        game->clearStage();
    }
}

// The help page is lent to the screen and is not its child, so a question over it has to move to
// the page's parent for a while and return when it closes.
TEST_F(GameTest, AQuestionOverALentPanelStandsAboveItAndEachCloseTakesItsOwnEntry)
{
    start();
    stockMove();
    key(Qt::Key_H);
    key(Qt::Key_R);
    ASSERT_EQ(stack(), QStringLiteral("[help quitPopUp]"));
    YesNoPopUpPanel *question = game->quitPopUp();
    EXPECT_TRUE(question->isVisible());
    // Qt compares z values among siblings only, so the shared parent is what gives the next check
    // its meaning. The scene position is checked as well, because a change of parent could shift
    // the panel.
    EXPECT_EQ(question->parentItem(), help->parentItem());
    EXPECT_TRUE(question->zValue() > help->zValue()) << "drawn and hit above the help page";
    EXPECT_EQ(question->mapToScene(0, 0), game->mapToScene(0, 0));

    answer(false);
    EXPECT_EQ(stack(), QStringLiteral("[help]"));
    EXPECT_FALSE(running()) << "the help page still covers the paused game";
    // Closing takes the page's own entry off the stack; as nothing covers the game any longer, the
    // table takes input again.
    help->close();
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_TRUE(running());

    EXPECT_EQ(question->parentItem(), game.get()) << "the screen's own again once out of sight";
    key(Qt::Key_P);
    emit game->menu()->childAs<ButtonClip>(QStringLiteral("panel.panel.restartButton"))->clicked();
    EXPECT_EQ(stack(), QStringLiteral("[menu quitPopUp]"));
    EXPECT_EQ(question->parentItem(), game.get()) << "a question over the pause menu stands in the screen";
    answer(false);
}

// Follows three ways a lent panel can close: over a plain table the play resumes, over the pause
// menu it stays paused, and after a win it stays closed for good.
TEST_F(GameTest, LentPanelsPauseAndResumeUnlessThePlayIsFinished)
{
    start();
    stockMove();
    click(QStringLiteral("settingsButton"));
    EXPECT_EQ(settings->fills, 1) << "loaded from the stored options before it shows";
    EXPECT_EQ(stack(), QStringLiteral("[settings]"));
    // Both options change while the panel is open and are expected in the engine only after the
    // close. A stored speed of 20 becomes 4 there.
    player->options->cardMoveSpeed = 20;
    player->options->playSounds = false;
    settings->close();
    EXPECT_TRUE(running());
    EXPECT_EQ(engine()->cardMoveSpeed, 4) << "applied as the panel closes";
    EXPECT_FALSE(engine()->playSounds);

    key(Qt::Key_P);
    clickMenu("helpButton");
    EXPECT_EQ(stack(), QStringLiteral("[menu help]"));
    help->close();
    EXPECT_FALSE(running()) << "closing a panel opened from the menu leaves the game paused";
    clickMenu("continueButton");
    EXPECT_TRUE(running());

    win();
    key(Qt::Key_S);
    // Sets by hand which panel is showing before the close button is pressed.
    help->setShown(false);
    stats->setShown(true);
    emit stats->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.closeButton"))->clicked();
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_FALSE(running()) << "a finished play is never resumed";
}

// A press that answers the question closes it with the pointer still over the
// button (on a touch screen it never leaves); the next question must not open
// with that answer lit as if chosen.
TEST_F(GameTest, TheQuestionOpensWithNoAnswerLitFromTheLastOne)
{
    struct Case
    {
        const char *name;
        bool yes;
        bool animations;
    };
    const Case cases[] = {
        {"yes, at once", true, false},
        {"yes, fading", true, true},
        {"no, at once", false, false},
        {"no, fading", false, true},
    };
    // Real pointer events are needed here, since emitting clicked would leave no button lit and
    // the test would prove nothing.
    SceneInput input(scene);
    auto button = [this](bool yes) {
        return game->quitPopUp()->childAs<ButtonClip>(yes ? QStringLiteral("panel.panel.yesButton")
                                                          : QStringLiteral("panel.panel.noButton"));
    };
    // A failed ASSERT returns from this lambda only, and the test body goes on after the call. The
    // same holds for the lambda below.
    auto ask = [this] {
        key(Qt::Key_M);
        TimerService::instance().advance(100); // past a fade-in
        ASSERT_TRUE(game->quitPopUp()->isVisible());
    };
    auto play = [this] {
        start();
        // With animations on, the cards take time to land and input stays closed meanwhile. The
        // limit of 1000 steps of 10 milliseconds, 10 seconds in all, lets a deal that never
        // finishes fail at the assertion below instead of hanging.
        for (int tick = 0; tick < 1000 && !running(); ++tick)
            TimerService::instance().advance(10); // the timed deal
        settle();
        stockMove();
        ASSERT_EQ(engine()->moves, 1);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player->options->showAnimations = c.animations;
        play();
        ask();
        ButtonClip *pressed = button(c.yes);
        // The input helper works in scene coordinates, so the button's centre is mapped out of its
        // own.
        const QPointF over = pressed->mapToScene(pressed->boundingRect().center());
        input.hoverTo(over);
        ASSERT_EQ(pressed->currentFrame(), 2) << "lit under the pointer";
        input.tap(over);
        TimerService::instance().advance(100); // past a fade-out
        EXPECT_FALSE(game->quitPopUp()->isVisible());
        // Yes has ended the play, so a new one with a counted move is needed before the question
        // can open again. After no the same play simply goes on.
        if (c.yes) {
            game->clearStage();
            play();
        }
        ask();
        // The pointer has not moved since the tap and still lies where the pressed button opens
        // again, yet both answers must be at rest.
        EXPECT_EQ(button(true)->currentFrame(), 1);
        EXPECT_EQ(button(false)->currentFrame(), 1);
        // Answering yes ends this play, which leaves nothing to ask about when the stage is
        // cleared.
        answer(true);
        TimerService::instance().advance(100);
        // Moves the pointer off the panel to the bottom left corner, so that the next case enters
        // the button afresh and can see it light up.
        input.hoverTo(QPointF(5, HEIGHT - 5));
        game->clearStage();
    }
}

// Restart is pressed twice from the menu: before a move it deals at once and closes the menu,
// after a move it asks first and keeps the menu underneath.
TEST_F(GameTest, ThePauseMenu)
{
    start();
    click(QStringLiteral("pauseButton"));
    EXPECT_EQ(stack(), QStringLiteral("[menu]"));
    clickMenu("restartButton");
    EXPECT_EQ(rules->made, 2) << "before the first move the same cards are dealt at once";
    EXPECT_EQ(stack(), QStringLiteral("[]")) << "and the menu is closed";

    stockMove();
    key(Qt::Key_P);
    clickMenu("statsButton");
    EXPECT_EQ(stats->childAs<TextField>(QStringLiteral("panel.panel.content.wonStats.playsText"))->text(),
              QStringLiteral("0"))
        << "the figures of the start of the deal";
    // Hides the panel and takes its entry away directly, without its close button, so that only
    // the menu is left on the stack.
    stats->setShown(false);
    windows->remove(stats);
    clickMenu("restartButton");
    EXPECT_EQ(stack(), QStringLiteral("[menu quitPopUp]"));
    answer(false);
    EXPECT_EQ(stack(), QStringLiteral("[menu]"));
    EXPECT_FALSE(running());

    clickMenu("menuButton");
    EXPECT_EQ(stack(), QStringLiteral("[menu quitPopUp]"));
    EXPECT_EQ(question(), QStringLiteral("QUIT GAME"));
    // One yes clears both the question and the menu below it, and turns the record in progress to
    // n.
    answer(true);
    EXPECT_EQ(mainMenuShown, 1);
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_EQ(statuses(losses()), QStringLiteral("n"));
}

// A finished play cannot be restarted, and continuing closes the menu without opening the table to
// input. A new deal is the way on, and it enables the restart button again.
TEST_F(GameTest, ThePauseMenuAfterAWin)
{
    start();
    stockMove();
    win();
    key(Qt::Key_P);
    auto *restart = game->menu()->childAs<ButtonClip>(QStringLiteral("panel.panel.restartButton"));
    EXPECT_EQ(restart->currentFrame(), 3);
    emit restart->mouseOver();
    EXPECT_EQ(restart->currentFrame(), 3) << "no hover while disabled";
    clickMenu("restartButton");
    EXPECT_EQ(stack(), QStringLiteral("[menu]"));
    EXPECT_EQ(rules->made, 1);
    clickMenu("continueButton");
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_FALSE(running());
    // The menu is closed at this first press and open at the second. Together they may raise the
    // deals only from 1 to 2.
    clickMenu("newButton");
    key(Qt::Key_P);
    clickMenu("newButton");
    EXPECT_EQ(rules->made, 2);
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_FALSE(game->wonWindow()->isVisible());
    EXPECT_EQ(game->menu()->childAs<ButtonClip>(QStringLiteral("panel.panel.restartButton"))->currentFrame(), 1);
}

// Counting undo steps, the play goes 0 to 2 by moves, back to 0, forward to 2, back to 1, and then
// a new move replaces the undone step. Each button must be disabled exactly where it has nowhere
// to go.
TEST_F(GameTest, UndoAndRedoButtonsShowWhetherTheyHaveAStep)
{
    start();
    EXPECT_EQ(frame("undoButton"), 3);
    EXPECT_EQ(frame("redoButton"), 3);
    stockMove();
    stockMove();
    EXPECT_EQ(frame("undoButton"), 1);
    click(QStringLiteral("undoButton"));
    click(QStringLiteral("undoButton"));
    EXPECT_EQ(frame("undoButton"), 3) << "back at the first step";
    EXPECT_EQ(frame("redoButton"), 1);
    auto *undo = game->interfaceDisplay()->button(QStringLiteral("undoButton"));
    emit undo->mouseOver();
    EXPECT_EQ(undo->currentFrame(), 3) << "no hover while disabled";
    click(QStringLiteral("redoButton"));
    click(QStringLiteral("redoButton"));
    EXPECT_EQ(frame("redoButton"), 3);
    EXPECT_EQ(frame("undoButton"), 1);
    click(QStringLiteral("undoButton"));
    EXPECT_EQ(frame("redoButton"), 1);
    stockMove();
    EXPECT_EQ(frame("redoButton"), 3) << "a new move drops the undone step";
    // Covers every press in this test, as the played sounds add up from its start.
    EXPECT_TRUE(SoundPlayer::instance().played().count(QStringLiteral("ButtonClickSound")) == 0)
        << "undo and redo make the table's own sound only";
}

// Creating the table and dealing are called separately here, which opens the gap between them in
// which the table exists but takes no input yet.
TEST_F(GameTest, TheFinishButtonActsOnlyWhileTheTableTakesInput)
{
    game->startGame(QStringLiteral("klondikeDeal1"));
    click(QStringLiteral("finishButton"));
    EXPECT_EQ(engine()->moves, 0) << "before the deal";
    game->dealCards();
    TimerService::instance().advance(10);
    click(QStringLiteral("finishButton"));
    settle();
    EXPECT_EQ(engine()->moves, 2) << "the ace of clubs, and the new step's own move";
    EXPECT_EQ(engine()->undoArray.length(), 1);
}

TEST_F(GameTest, AutomaticCompletionFollowsTheCatalogueAndTheOption)
{
    // Automatic moves need a game that supports them and the option switched on; the button needs
    // the same support and the option off. Pyramid supports neither, so both columns stay false
    // for it whichever way the option is set.
    const struct
    {
        const char *code;
        bool option;
        bool finishShown;
        bool automatic;
    } cases[] = {
        {"klondikeDeal1", false, true, false},
        {"klondikeDeal1", true, false, true},
        {"pyramid", true, false, false},
        {"pyramid", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.option ? " with" : " without") + " automatic completion");
        player->options->autoComplete = c.option;
        start(QString::fromLatin1(c.code));
        auto *finish = game->interfaceDisplay()->button(QStringLiteral("finishButton"));
        EXPECT_EQ(finish->isVisibleTo(game.get()), c.finishShown);
        EXPECT_EQ(engine()->moveCardsToFinalSlotsAutomatically, c.automatic);
        // Taken after the deal, so only moves caused by the key count. Under automatic completion
        // Enter must add none.
        const int moves = engine()->moves;
        key(Qt::Key_Return);
        settle();
        EXPECT_EQ(engine()->moves > moves, c.finishShown) << "Enter acts only where the button would";
        game->clearStage();
    }

    player->options->autoComplete = true;
    start();
    // The option changes while the settings are open over a running deal; closing them has to
    // bring the button back without a new table.
    key(Qt::Key_X);
    player->options->autoComplete = false;
    settings->close();
    EXPECT_TRUE(game->interfaceDisplay()->button(QStringLiteral("finishButton"))->isVisibleTo(game.get()))
        << "shown as soon as the settings close";
}

// The stored speed grows as moves get faster in the options, while the engine gets 24 minus that
// value: 4 gives 20, 10 gives 14, 20 gives 4.
TEST_F(GameTest, SettingsReachTheTable)
{
    const struct
    {
        int option, engine;
    } speeds[] = {{4, 20}, {10, 14}, {20, 4}};
    for (const auto &speed : speeds) {
        player->options->cardMoveSpeed = speed.option;
        // Numbers are off for the middle speed only, so the one loop covers both values and a
        // change in each direction.
        player->options->showPlaceholderNumbers = speed.option != 10;
        start();
        EXPECT_EQ(engine()->cardMoveSpeed, speed.engine) << speed.option;
        EXPECT_EQ(engine()->showPlaceholderNumbers(), speed.option != 10);
        EXPECT_FALSE(engine()->showAnimations);
        game->clearStage();
    }
}

// The button has a pair of frames for each state, 1 and 2 while squeezed, 3 and 4 while not. A
// click under the pointer therefore goes from 2 to 4, and moving away then gives 3.
TEST_F(GameTest, TruncationFollowsTheTableAndStartsSqueezedAtEachDeal)
{
    start();
    auto *truncate = game->interfaceDisplay()->button(QStringLiteral("truncateButton"));
    emit truncate->mouseOver();
    EXPECT_EQ(truncate->currentFrame(), 2);
    emit truncate->clicked();
    EXPECT_TRUE(game->untruncated());
    EXPECT_EQ(truncate->currentFrame(), 4) << "keeps its hover look";
    emit truncate->mouseOut();
    EXPECT_EQ(truncate->currentFrame(), 3);
    // Stands in for a pan; squeezing the table again must put it back at its resting place of 0,
    // -33.
    engine()->setPos(40, 50);
    key(Qt::Key_T);
    EXPECT_EQ(truncate->currentFrame(), 1);
    EXPECT_EQ(engine()->pos(), QPointF(0, -33)) << "a panned offset ends";
    key(Qt::Key_T);
    // No move has been made, so N deals at once and no question comes between.
    key(Qt::Key_N);
    EXPECT_FALSE(game->untruncated()) << "a new table is squeezed, and the button says so";
    EXPECT_EQ(truncate->currentFrame(), 1);
}

// The table follows the pointer on timer ticks, so each move is followed by one delay before the
// position is read.
TEST_F(GameTest, PanningFollowsThePointerAndEndsOnAnyRelease)
{
    SceneInput input(scene);
    start();
    const QPointF empty(WIDTH - 30, HEIGHT - 120);
    input.press(empty);
    // Makes sure that the press landed on the backdrop and not on a card, which would turn the
    // rest into a test of dragging.
    ASSERT_EQ(scene.mouseGrabberItem(), static_cast<QGraphicsItem *>(game->interfaceDisplay()->background()))
        << "a bare spot of table";
    input.moveTo(empty + QPointF(-50, -40));
    TimerService::instance().advance(Game::MOVE_TIMER_DELAY);
    input.release(empty + QPointF(-50, -40));
    EXPECT_EQ(engine()->pos(), QPointF(0, -33)) << "a squeezed table does not pan";

    key(Qt::Key_T);
    input.press(empty);
    input.moveTo(empty + QPointF(-50, -40));
    TimerService::instance().advance(Game::MOVE_TIMER_DELAY);
    // The resting place 0, -33 plus the pointer's way of -50, -40.
    EXPECT_EQ(engine()->pos(), QPointF(-50, -73));
    input.moveTo(QPointF(200, 10));
    input.release(QPointF(200, 10)); // over the top bar
    TimerService::instance().advance(Game::MOVE_TIMER_DELAY);
    // Read after the release and one more tick, so a last step of the pan cannot be mistaken for
    // movement later. The pointer then travels on through five ticks without effect.
    const QPointF ended = engine()->pos();
    input.moveTo(QPointF(400, 300));
    TimerService::instance().advance(5 * Game::MOVE_TIMER_DELAY);
    EXPECT_EQ(engine()->pos(), ended) << "the release over the bar ended the pan";
}

TEST_F(GameTest, TheBarFitsItsWidth)
{
    const InterfaceDisplay *bars = game->interfaceDisplay();
    // Asks for visibility relative to the bars, so the answer does not depend on whether something
    // above them is hidden.
    auto shown = [&](const char *name) { return bars->button(QString::fromLatin1(name))->isVisibleTo(bars); };
    start();
    for (int width : {1280, 800, 700, 600}) {
        SCOPED_TRACE(width);
        for (bool finish : {true, false}) {
            player->options->autoComplete = !finish;
            game->startGame(QStringLiteral("klondikeDeal1"));
            game->setSize(width, HEIGHT);
            // Walks leftwards from the stage edge with a gap of 2: at a width of 1280 the
            // truncation button ends at 1278, and each next button ends 2 before the one to its
            // right. The finish button is measured even when hidden, so it keeps its place.
            qreal right = width;
            for (const char *name : {"truncateButton", "redoButton", "undoButton", "finishButton"}) {
                const BarButton *button = bars->button(QString::fromLatin1(name));
                EXPECT_EQ(button->x() + button->width(), right - 2) << name;
                right = button->x();
            }
            // The left group may reach to 2 before the leftmost button in view, which is undo when
            // finish is hidden. Any button ending beyond that is hidden whole.
            const qreal limit = (finish ? bars->button(QStringLiteral("finishButton"))->x()
                                        : bars->button(QStringLiteral("undoButton"))->x())
                                - 2;
            for (const char *name : {"helpButton", "statsButton", "settingsButton"}) {
                const BarButton *button = bars->button(QString::fromLatin1(name));
                EXPECT_EQ(shown(name), button->x() + button->width() <= limit) << name;
            }
            EXPECT_EQ(bars->bottomBar()->y(), HEIGHT - 33);
        }
    }
    game->setSize(1280, HEIGHT);
    EXPECT_TRUE(shown("helpButton") && shown("statsButton") && shown("settingsButton"));
    player->options->autoComplete = false;
    game->startGame(QStringLiteral("klondikeDeal1"));
    game->setSize(600, HEIGHT);
    EXPECT_FALSE(shown("settingsButton")) << "too narrow for all of them";
    game->setSize(1280, HEIGHT);
    EXPECT_TRUE(shown("settingsButton")) << "back when the stage widens";
}

// The counters follow the scene's width of 500 and not the screen's 600: the score ends at 496,
// and time and moves line up to its left with gaps of 4.
TEST_F(GameTest, CountersStandAtTheStagesRightEdge)
{
    start();
    // The main menu lays out for at least 600 wide, though the window may be narrower.
    scene.setSceneRect(0, 0, 500, HEIGHT);
    game->setSize(600, HEIGHT);
    stockMove();
    const InterfaceDisplay *bars = game->interfaceDisplay();
    const CounterDisplay *score = bars->counter(QStringLiteral("scoreText"));
    const CounterDisplay *time = bars->counter(QStringLiteral("timeText"));
    const CounterDisplay *moves = bars->counter(QStringLiteral("movesText"));
    EXPECT_EQ(score->x() + score->width(), 500 - 4);
    EXPECT_EQ(time->x() + time->width(), score->x() - 4);
    EXPECT_EQ(moves->x() + moves->width(), time->x() - 4);
    EXPECT_EQ(bars->gameNameText()->text(), QStringLiteral("KLONDIKE (1 DECK, DEAL 1)"));
}

TEST_F(GameTest, ARestartDealsTheSameCards)
{
    // Set up before the first deal, so the shuffle draws on fixed numbers and the comparisons come
    // out the same on each run.
    ScriptedRandom shuffled({0.73, 0.11, 0.52, 0.98, 0.35, 0.64, 0.02, 0.87});
    start();
    const QString dealt = driver().piles();
    // Plain auto takes a copy, which is needed because the restart makes the table anew before the
    // orders are compared.
    const auto order = engine()->allCardsRandom;
    stockMove();
    key(Qt::Key_R);
    answer(true);
    EXPECT_EQ(engine()->allCardsRandom, order);
    EXPECT_EQ(driver().piles(), dealt);
    // The restarted deal has no move yet, so N asks nothing and shuffles straight away.
    key(Qt::Key_N);
    EXPECT_NE(driver().piles(), dealt) << "a new deal shuffles anew";
}

// With no rules for the game there is no engine at all, so every key and the pause call have to
// cope with a null one. The main menu is shown only once the message is answered.
TEST_F(GameTest, AGameWithoutRulesSaysSoAndGoesBack)
{
    rules->withoutRules << QStringLiteral("freecell");
    game->startGame(QStringLiteral("freecell"));
    game->dealCards();
    EXPECT_EQ(engine(), nullptr);
    OkPopUpPanel *message = game->noRulesPopUp();
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->childAs<TextField>(QStringLiteral("panel.panel.headerText"))->text(), QStringLiteral("Error"));
    // The loop variable hides the helper of the same name, so the helper is called through this.
    for (int key : {Qt::Key_Z, Qt::Key_R, Qt::Key_T, Qt::Key_H, Qt::Key_P, Qt::Key_Return})
        this->key(key);
    game->pause();
    EXPECT_EQ(stack(), QStringLiteral("[]"));
    EXPECT_EQ(mainMenuShown, 0);
    emit message->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.okButton"))->clicked();
    EXPECT_EQ(mainMenuShown, 1);
    EXPECT_FALSE(message->isVisible());
    game->clearStage();
    EXPECT_TRUE(losses(QStringLiteral("freecell")).isEmpty());

    // The same game is started once more to show the message a second time, now answered by key,
    // which brings the main menu count to 2.
    game->startGame(QStringLiteral("freecell"));
    key(Qt::Key_Back);
    EXPECT_EQ(mainMenuShown, 2) << "a phone's back key answers the message too";
    EXPECT_FALSE(message->isVisible());
    start(QStringLiteral("klondikeDeal1"));
    EXPECT_NE(engine(), nullptr) << "a game with rules plays after one without";
}

// The menu may open only over a running table with nothing on the stack. The steps go through a
// plain table, an open help page, a won game and a cleared stage, and just the first yields
// "[menu]".
TEST_F(GameTest, DeactivationPausesOnlyAPlainTable)
{
    start();
    game->pause();
    EXPECT_EQ(stack(), QStringLiteral("[menu]"));
    key(Qt::Key_P);
    key(Qt::Key_H);
    game->pause();
    EXPECT_EQ(stack(), QStringLiteral("[help]"));
    key(Qt::Key_H);
    win();
    game->pause();
    EXPECT_EQ(stack(), QStringLiteral("[]")) << "not over the won-game window";
    game->clearStage();
    game->pause();
    EXPECT_EQ(stack(), QStringLiteral("[]")) << "no table, nothing to pause";
}

} // namespace
