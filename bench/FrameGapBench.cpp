#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/Placeholder.h"
#include "gameScreen/Game.h"
#include "gameScreen/InterfaceDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/StagePanel.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "store/LocalStore.h"
#include "WindowBench.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

// The moments between play, as a player meets them in a window of 1280 by
// 800 over a store of long play (4,000 plays of five players):
//   start                  a game started from the list: the game layer opens, then the deal;
//   first_move_full_store  a tap on the stock that makes the play's first move, which the store keeps at once;
//   return                 the quit question answered yes: the play ends and the layer closes over the list.
// Each of three games is played through the three moments, after one round
// that warms the card art and the screens; each moment prints one line of
// medians: the largest gap between two painted frames, the gaps longer than
// 17.5 ms, the processor time of the whole program, the tap's own handling,
// the frames that came later than 17.5 ms after the tap or after the window
// asked for them (frames the player missed: a card that turns in steps of
// 20 ms leaves gaps of 20 ms between frames, but misses none) and, for the
// layer's moments, the processor time of the layer effect alone.
// With DISPLAY set the window is a real one (under Xvfb, for example).
namespace {

using WindowBench::PaintLog;
using WindowBench::Player;
using WindowBench::Shell;
using WindowBench::waitUntil;

const QStringList GAMES{QStringLiteral("klondikeDeal1"), QStringLiteral("spider2Suits"),
                        QStringLiteral("fortyThieves")};

struct Moment
{
    double largestGapMs = 0;
    int longGaps = 0;
    double cpuSeconds = 0;
    double tapMs = 0;
    int lateFrames = 0;
    double effectCpuSeconds = 0;
    bool finished = false;
};

// The processor time of a layer's effect, from the signal of its start to
// that of its end, without the store's writer, whose write of a play that
// ended may fall within it.
class EffectClock
{
public:
    EffectClock(StagePanel *layer, void (StagePanel::*starts)(), void (StagePanel::*ends)())
    {
        m_starts = QObject::connect(layer, starts, [this] { m_start = now(); });
        m_ends = QObject::connect(layer, ends, [this] { m_end = now(); });
    }
    ~EffectClock()
    {
        QObject::disconnect(m_starts);
        QObject::disconnect(m_ends);
    }

    double seconds() const { return m_end > m_start && m_start > 0 ? m_end - m_start : 0; }

private:
    // The writer's thread is named so (StoreWriter::THREAD_NAME); a build without it has no such thread.
    static double now() { return WindowBench::processorSeconds() - WindowBench::threadSeconds("StoreWriter"); }

    QMetaObject::Connection m_starts;
    QMetaObject::Connection m_ends;
    double m_start = 0;
    double m_end = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class Window
{
public:
    Window() : m_paints(m_clock), m_player(m_stage)
    {
        {
            LocalStore store(SharedObject::STORE_NAME, m_home.path());
            store.open();
            WindowBench::fillStore(store);
            store.setLogMeInAutomatically(true);
            store.flush();
        }
        m_stage.resize(1280, 800);
        m_shell = AdvancedClip::create<Shell>(m_home.path());
        m_stage.scene()->addItem(m_shell);
        m_clock.start();
        m_stage.viewport()->installEventFilter(&m_paints);
        m_stage.installEventFilter(&m_paints);
        m_stage.show();
        m_player.wait(1500);
    }

    ~Window()
    {
        m_stage.viewport()->removeEventFilter(&m_paints);
        m_stage.removeEventFilter(&m_paints);
        delete m_shell;
    }

    Moment start(const QString &game)
    {
        Moment moment;
        EffectClock effect(m_shell->gameLayer(), &StagePanel::panelOpenedStart, &StagePanel::panelOpenedEnd);
        const double processor = begin();
        m_shell->startFromList(game);
        moment.tapMs = double(m_clock.nsecsElapsed() - m_begin) / 1e6;
        moment.finished = waitUntil([this] { return dealtAndAtRest(); }, 15000);
        end(moment, processor);
        moment.effectCpuSeconds = effect.seconds();
        return moment;
    }

    Moment firstMove()
    {
        Moment moment;
        CardEngine *engine = m_shell->screen()->cardEngine();
        m_player.wait(300);
        const Placeholder *stock = stockSlot();
        if (!stock)
            return moment;
        const double processor = begin();
        moment.tapMs = m_player.tap(stock->sceneBoundingRect().center());
        moment.finished = waitUntil([this, engine] { return engine->moves > 0 && atRest(); }, 5000);
        end(moment, processor);
        return moment;
    }

    Moment returnToList()
    {
        Moment moment;
        Game *screen = m_shell->screen();
        m_player.tap(screen->interfaceDisplay()->button(QStringLiteral("menuButton"))->sceneBoundingRect().center());
        m_player.wait(400);
        const auto *yes = screen->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"));
        EffectClock effect(m_shell->gameLayer(), &StagePanel::panelClosedStart, &StagePanel::panelClosedEnd);
        const double processor = begin();
        moment.tapMs = m_player.tap(yes->sceneBoundingRect().center());
        moment.finished = waitUntil([this, screen] { return !m_shell->gameLayer()->isVisible() && !screen->cardEngine(); },
                                    5000);
        end(moment, processor);
        moment.effectCpuSeconds = effect.seconds();
        return moment;
    }

private:
    // The player's tap: from here the window owes a frame.
    double begin()
    {
        m_paints.clear();
        m_paints.asked();
        m_begin = m_clock.nsecsElapsed();
        return WindowBench::processorSeconds();
    }

    // Up to the frame that shows the moment's end; what the window paints later is another moment's.
    void end(Moment &moment, double processor)
    {
        const qint64 rest = m_clock.nsecsElapsed();
        waitUntil([this, rest] { return !m_paints.paints().empty() && m_paints.paints().back() >= rest; }, 200);
        moment.cpuSeconds = WindowBench::processorSeconds() - processor;
        std::vector<qint64> frames = m_paints.paints();
        const auto shown = std::find_if(frames.begin(), frames.end(), [rest](qint64 paint) { return paint >= rest; });
        frames.erase(shown == frames.end() ? shown : shown + 1, frames.end());
        const WindowBench::Gaps gaps(frames);
        moment.largestGapMs = gaps.largestMs;
        moment.longGaps = gaps.longGaps;
        moment.lateFrames = m_paints.lateFrames();
    }

    // The stock's slot, under the stock's cards.
    const Placeholder *stockSlot() const
    {
        for (QGraphicsItem *item : m_stage.scene()->items()) {
            const auto *slot = qobject_cast<const Placeholder *>(item->toGraphicsObject());
            if (slot && slot->isVisible() && slot->assetKind() == QLatin1String("CardPlaceholderTurnoverPileDisplay"))
                return slot;
        }
        return nullptr;
    }

    static bool atRest() { return Card::NUMBER_OF_CARDS_MOVING() == 0; }

    bool dealtAndAtRest() const
    {
        const CardEngine *engine = m_shell->screen()->cardEngine();
        return engine && engine->allowInteraction() && atRest();
    }

    QTemporaryDir m_home;
    QElapsedTimer m_clock;
    PaintLog m_paints;
    Stage m_stage;
    Player m_player;
    Shell *m_shell = nullptr;
    qint64 m_begin = 0;
};

void BM_FrameGaps(benchmark::State &state)
{
    for (auto _ : state) {
        Window window;
        std::map<QString, std::vector<Moment>> moments;
        for (int round = -1; round < int(GAMES.size()); ++round) {
            const QString game = GAMES[std::max(round, 0)];
            const Moment start = window.start(game);
            const Moment move = window.firstMove();
            const Moment back = window.returnToList();
            if (!start.finished || !move.finished || !back.finished) {
                state.SkipWithError(qPrintable(QStringLiteral("%1 did not come to rest").arg(game)));
                return;
            }
            if (round < 0)
                continue; // the warming round
            moments[QStringLiteral("start")].push_back(start);
            moments[QStringLiteral("first_move_full_store")].push_back(move);
            moments[QStringLiteral("return")].push_back(back);
        }
        for (const QString &name : {QStringLiteral("start"), QStringLiteral("return"), QStringLiteral("first_move_full_store")}) {
            const std::vector<Moment> &runs = moments[name];
            auto of = [&runs](auto field) {
                std::vector<double> values;
                for (const Moment &moment : runs)
                    values.push_back(double(moment.*field));
                return median(values);
            };
            std::printf("moment=%s largest_gap_ms=%.1f gaps_over_17_5=%g cpu_s=%.3f tap_ms=%.1f late_frames=%g "
                        "effect_cpu_s=%.3f\n",
                        qPrintable(name), of(&Moment::largestGapMs), of(&Moment::longGaps), of(&Moment::cpuSeconds),
                        of(&Moment::tapMs), of(&Moment::lateFrames), of(&Moment::effectCpuSeconds));
        }
        std::fflush(stdout);
    }
}
BENCHMARK(BM_FrameGaps)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
