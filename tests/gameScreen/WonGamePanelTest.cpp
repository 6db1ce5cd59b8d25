/*
 * These tests show the window for a won game and check its counters, statistics block, fireworks
 * and buttons. The fixture stores a game with two wins and one loss, and tests drive the window
 * through displayStats() and setShown(). Time passes only as they call TimerService::advance(), so
 * bursts and fades can be checked at exact moments. Bursts are followed in two ways, by the sounds
 * played and by the emitters still alive. When a test ends, the window is destroyed and no timer
 * may be left pending.
 */
#include "gameScreen/CounterDisplay.h"
#include "gameScreen/WonGamePanel.h"
#include "library/display/ButtonClip.h"
#include "library/display/FilledBox.h"
#include "library/display/TextField.h"
#include "library/effects/Fireworks.h"
#include "library/effects/ParticleRenderer.h"
#include "library/records/GameRecord.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include "support/ScriptedRandom.h"
#include "support/StylesInstalled.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WonGamePanelTest : public ::testing::Test
{
protected:
    // Unlike the options set by single tests, showAnimations stays as a new PlayerRecord has it.
    // The burst tests that do not set it depend on it being on.
    WonGamePanelTest()
    {
        store->setCurrentPlayer(player);
        auto game = std::make_shared<GameRecord>();
        // The second win is the one the counters are expected to show: 123 moves, 75 seconds and a
        // score of 52. The first win and the loss differ in moves and time, so a mix-up would be
        // noticed.
        game->stats->winsData << std::make_shared<PlayRecord>(80, 300, 52, PlayRecord::STATUS_ON_SERVER)
                              << std::make_shared<PlayRecord>(123, 75, 52, PlayRecord::STATUS_NOT_UPLOADED);
        game->stats->lossesData << std::make_shared<PlayRecord>(20, 40, 9, PlayRecord::STATUS_ON_SERVER);
        player->gameData.insert(QStringLiteral("freecell"), game);
        window->setSize(1024, 700);
        SoundPlayer::instance().clearPlayed();
    }
    ~WonGamePanelTest() override
    {
        // Members are destroyed only after this body, so the window is dropped by hand first.
        // Otherwise the check would run while the window could still own timers.
        window.reset();
        EXPECT_FALSE(TimerService::instance().hasPendingTimers());
    }

    AdvancedClip *box() const { return window->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    CounterDisplay *counter(const char *name) const { return box()->childAs<CounterDisplay>(QString::fromLatin1(name)); }
    // Counts the firework sounds since the last clearPlayed(), not the bursts themselves. It stays
    // at 0 for a player with sounds off even while sparks fly.
    int bursts() const { return static_cast<int>(SoundPlayer::instance().played().count(WonGamePanel::FIREWORK_SOUND)); }
    // Counts the emitters the renderer holds now, so it falls again as sparks die.
    int liveEmitters() const { return static_cast<int>(window->fireworks()->renderer()->emitters().size()); }
    void click(const char *path) { emit box()->childAs<ButtonClip>(QString::fromLatin1(path))->clicked(); }

    StylesInstalled styles;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    std::unique_ptr<WonGamePanel> window{AdvancedClip::create<WonGamePanel>(store)};
};

TEST_F(WonGamePanelTest, CountersShowThisWinLeftToRightAndTheBlockCountsIt)
{
    window->displayStats(QStringLiteral("freecell"), false);
    EXPECT_EQ(counter("movesText")->textField()->text(), QStringLiteral("123"));
    EXPECT_EQ(counter("timeText")->textField()->text(), QStringLiteral("01:15"));
    EXPECT_EQ(counter("scoreText")->textField()->text(), QStringLiteral("52"));
    for (CounterDisplay *shown : {counter("movesText"), counter("timeText"), counter("scoreText")}) {
        const TextField *field = shown->textField();
        // The background follows the text's width with 5 units after it, rounded to a whole
        // number.
        EXPECT_EQ(shown->background()->width(), std::round(field->x() + field->width() + 5));
    }
    // Each counter starts 4 units after the previous one ends, so a longer text pushes the later
    // counters to the right.
    EXPECT_EQ(counter("timeText")->x(), counter("movesText")->x() + counter("movesText")->width() + 4);
    EXPECT_EQ(counter("scoreText")->x(), counter("timeText")->x() + counter("timeText")->width() + 4);

    EXPECT_EQ(box()->childAs<TextField>(QStringLiteral("content.wonStats.playsText"))->text(), QStringLiteral("3"));
    // Two wins in three plays are 66.7%, rounded to 67. The lowest time below is 01:15 and not the
    // loss's 40 seconds, because times are taken from wins.
    EXPECT_EQ(box()->childAs<TextField>(QStringLiteral("content.wonStats.wonPercentageText"))->text(),
              QStringLiteral("67%"));
    EXPECT_EQ(box()->childAs<TextField>(QStringLiteral("content.time.lowText"))->text(), QStringLiteral("01:15"));
    EXPECT_EQ(box()->childAs<TextField>(QStringLiteral("content.moves.highText"))->text(), QStringLiteral("123"));
}

TEST_F(WonGamePanelTest, WithoutAnimationsNoFireworksAndNoSound)
{
    player->options->showAnimations = false;
    window->displayStats(QStringLiteral("freecell"), false);
    window->setShown(true);
    EXPECT_TRUE(window->isVisible());
    // Full opacity before any time has passed shows that there was no fade-in.
    EXPECT_EQ(window->opacity(), 1);
    // Goes beyond the five seconds in which bursts may begin, so a late one would be counted too.
    TimerService::instance().advance(6000);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(liveEmitters(), 0);
}

struct BurstCase
{
    const char *name;
    double draw;
    // Includes the burst that comes with the window.
    int bursts; // in the first five seconds
};

TEST_F(WonGamePanelTest, BurstsStartWithTheWindowAndEndFiveSecondsLater)
{
    // Every draw the same: a draw of 0 waits 500 ms between bursts, one of 0.999 almost 2.5 s.
    const BurstCase cases[] = {{"shortest pauses", 0, 10}, {"longest pauses", 0.999, 3}};
    for (const BurstCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one turn of the loop, so its draw covers the displaying, the showing and the
        // whole run of bursts of this case.
        ScriptedRandom random({c.draw});
        // The sound log grows over the cases, so without this the second count would include the
        // first case's bursts.
        SoundPlayer::instance().clearPlayed();
        window->displayStats(QStringLiteral("freecell"), true);
        window->setShown(true);
        EXPECT_EQ(bursts(), 1) << "the first burst shows with the window";
        EXPECT_EQ(liveEmitters(), 1);
        TimerService::instance().advance(WonGamePanel::BURSTS_END_AFTER);
        EXPECT_EQ(bursts(), c.bursts);
        EXPECT_FALSE(window->burstsRunning());
        // Longer than the longest pause of 2.5 s, so a burst still waiting for its turn would show
        // up here.
        TimerService::instance().advance(3000);
        EXPECT_EQ(bursts(), c.bursts) << "no burst begins more than five seconds after the first";
        TimerService::instance().advance(3000);
        EXPECT_EQ(liveEmitters(), 0) << "every spark has died";
        window->setShown(false);
        TimerService::instance().advance(100);
    }
}

TEST_F(WonGamePanelTest, SilentFireworksForAPlayerWithSoundsOff)
{
    player->options->playSounds = false;
    window->displayStats(QStringLiteral("freecell"), true);
    window->setShown(true);
    // Bursts come at unscripted moments here, so the next check asks for at least one live
    // emitter. With live emitters and no sounds counted, the fireworks are running silently.
    TimerService::instance().advance(2000);
    EXPECT_GE(liveEmitters(), 1);
    EXPECT_EQ(bursts(), 0);
    window->setShown(false);
    TimerService::instance().advance(100);
}

TEST_F(WonGamePanelTest, HidingEndsEveryBurst)
{
    const struct
    {
        const char *name;
        bool animations;
    } cases[] = {{"when the fade-out ends", true}, {"at once without animations", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random({0});
        // Animations are on for the showing in both cases so that bursts are running. The case's
        // own setting is applied just before hiding, as it is the hiding that is tested.
        player->options->showAnimations = true;
        window->displayStats(QStringLiteral("freecell"), true);
        window->setShown(true);
        // With pauses of 500 ms, bursts have come at 0, 500 and 1000 ms, so at least two should
        // still be alive.
        TimerService::instance().advance(1200);
        ASSERT_GE(liveEmitters(), 2);
        player->options->showAnimations = c.animations;
        window->setShown(false);
        if (c.animations) {
            EXPECT_GE(liveEmitters(), 2) << "still fading out";
            // The length of a whole fade-out. The emitters are kept until it ends, so that the
            // sparks fade along with the window.
            TimerService::instance().advance(Panel::FADE_INTERVAL * Panel::FADE_STEPS);
        }
        EXPECT_EQ(liveEmitters(), 0);
        EXPECT_FALSE(window->burstsRunning());
        // Gives the frame clock one more frame, in which it finds nothing left to draw and stops.
        TimerService::instance().advance(20);
        EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "the frame clock rests from its next frame on";
    }
}

TEST_F(WonGamePanelTest, ButtonsSendTheirEventsAndOnlyCloseClicks)
{
    // Lets the close button hide the window at once, with no fade to wait for.
    player->options->showAnimations = false;
    QSignalSpy newGame(window.get(), &WonGamePanel::startNewGame);
    QSignalSpy mainMenu(window.get(), &WonGamePanel::quitToMainMenu);
    QSignalSpy closed(window.get(), &WonGamePanel::panelClosed);
    window->setShown(true);
    click("bottomBar.newGameButton");
    click("bottomBar.menuButton");
    EXPECT_EQ(newGame.count(), 1);
    EXPECT_EQ(mainMenu.count(), 1);
    // Has to be checked before the close click, which does add a sound.
    EXPECT_TRUE(SoundPlayer::instance().played().isEmpty());
    click("closeButton");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{QStringLiteral("ButtonClickSound")});
}

} // namespace
