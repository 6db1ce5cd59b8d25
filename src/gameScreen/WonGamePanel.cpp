/*
 * Fills the window shown after a win and runs its fireworks. The constructor builds the display,
 * wires its buttons to signals and handlers, and ties two timers together: m_timer sets off burst
 * after burst, m_endTimer ends the series. displayStats looks up the player's record, writes the
 * last win into the counters and may then start the show. From there each addEmitter call picks
 * the pause before the next one, until the end timer, an immediate hide or a completed fade stops
 * it.
 */
#include "gameScreen/WonGamePanel.h"

#include "controllers/Config.h"
#include "gameScreen/CounterDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "gameScreen/WonWindowDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/effects/Fireworks.h"
#include "library/effects/ParticleRenderer.h"
#include "library/records/GameRecord.h"
#include "library/utils/RandomSource.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/Timer.h"

WonGamePanel::WonGamePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent),
      m_timer(new Timer(FIRST_BURST_DELAY, 0, this)),
      m_endTimer(new Timer(BURSTS_END_AFTER, 1, this))
{
    // The window goes in first, because the lookups below reach its children through panel() and
    // panelMiddle().
    setPanel(AdvancedClip::create<WonWindowDisplay>());
    // Above the window-wide backdrop, below the box.
    m_fireworksStage = panel()->addNamedChild(QStringLiteral("fireworksStage"), AdvancedClip::create<AdvancedClip>());
    m_fireworksStage->stackBefore(panelMiddle());
    m_fireworks = new Fireworks(m_fireworksStage, this);

    AdvancedClip *box = panelMiddle();
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.newGameButton")), [this] { emit startNewGame(); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.menuButton")), [this] { emit quitToMainMenu(); });
    wireCloseButton(box->childAs<ButtonClip>(QStringLiteral("closeButton")));
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.QuorbelLogo")), [this] { onQuorbelLogoPressed(); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.facebookLogo")), [this] { onFacebookLogoPressed(); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.twitterLogo")), [this] { onTwitterLogoPressed(); });
    wireButton(box->childAs<ButtonClip>(QStringLiteral("bottomBar.googlePlusLogo")),
               [this] { onGooglePlusLogoPressed(); });

    // The end timer stops only the setting off of new bursts, so sparks already flying play out. A
    // completed fade goes through stopAnimation, which stops m_fireworks too.
    connect(m_timer, &Timer::timer, this, &WonGamePanel::addEmitter);
    connect(m_endTimer, &Timer::timerComplete, m_timer, &Timer::stop);
    connect(this, &Panel::fadeTimerComplete, this, &WonGamePanel::stopAnimation);
}

void WonGamePanel::displayStats(const QString &gameName, bool startAnimating)
{
    const GameData *gameData = sharedObjectGameData();
    // Null when there is no game data or no record for this game. The counters then keep what they
    // showed before, and the statistics block is filled from a null record.
    const std::shared_ptr<GameRecord> record = gameData ? gameData->value(gameName) : nullptr;
    if (record && !record->stats->winsData.isEmpty())
        updateAlignOfMovesTimeScore(*record->stats->winsData.last());
    StatsPanel::fillStatsBlock(panelMiddle()->childAs<AdvancedClip>(QStringLiteral("content")),
                               Config::gameByCode(gameName), record.get());
    if (startAnimating)
        startAnimation();
}

void WonGamePanel::updateAlignOfMovesTimeScore(const PlayRecord &win)
{
    AdvancedClip *box = panelMiddle();
    auto *moves = box->childAs<CounterDisplay>(QStringLiteral("movesText"));
    auto *time = box->childAs<CounterDisplay>(QStringLiteral("timeText"));
    auto *score = box->childAs<CounterDisplay>(QStringLiteral("scoreText"));
    // Values go in before positions, since each x comes from the width of the counter to its left:
    // with moves at x 20 and 70 wide, time lands at 94.
    score->setValue(QString::number(win.score));
    time->setValue(formatTime(win.time));
    moves->setValue(QString::number(win.moves));
    time->setX(moves->x() + moves->width() + 4);
    score->setX(time->x() + time->width() + 4);
}

void WonGamePanel::setShown(bool shown)
{
    // The base class goes first, as its result decides the rest: a panel still visible after being
    // told to hide is fading, and fadeTimerComplete ends the show later.
    Panel::setShown(shown);
    if (!shown && !isVisible())
        stopAnimation();
}

bool WonGamePanel::burstsRunning() const
{
    // Turns false once the series is over, even while the last sparks are still in the air.
    return m_timer->running();
}

void WonGamePanel::startAnimation()
{
    // Clears what an earlier showing left, so two series never overlap.
    stopAnimation();
    m_timer->setDelay(FIRST_BURST_DELAY);
    m_timer->start();
    // The first burst does not wait for the timer, and it already sets the random pause before the
    // second.
    addEmitter();
    m_endTimer->reset();
    m_endTimer->start();
}

// Sets off one burst across the backdrop's area and draws the next pause: a draw of 0.5 gives 500
// + 1000 = 1500 ms.
void WonGamePanel::addEmitter()
{
    const AdvancedClip *stage = backdrop();
    m_fireworks->burst(QSizeF(stage->width(), stage->height()));
    // Restarts the wait, so each burst follows the one before after its own pause.
    m_timer->setDelay(500 + static_cast<int>(RandomSource::next() * 2000));
    // Without a current player the sound plays; only a player who has turned sounds off silences
    // it.
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (!player || player->options->playSounds)
        SoundPlayer::instance().play(FIREWORK_SOUND);
}

void WonGamePanel::stopAnimation()
{
    m_timer->stop();
    // Stopped as well, or a leftover end timer could cut short the next series.
    m_endTimer->stop();
    m_fireworks->stop();
}
