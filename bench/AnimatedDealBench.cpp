#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "gameScreen/Game.h"
#include "library/core/GlobalVars.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "library/panels/WindowStack.h"
#include "library/records/SharedObject.h"
#include "mainMenu/Styles.h"
#include "WindowBench.h"

#include <QElapsedTimer>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// Spider's animated deal (two packs: 54 cards dealt, 50 left on the stock) on
// the game screen in a window of 1280 by 800, as a player sees it: the
// processor time of the whole program over the deal, the frames it paints and
// the largest gap between two frames. With DISPLAY set the window is a real
// one (under Xvfb, for example); without it the program paints offscreen.
namespace {

using WindowBench::PaintLog;
using WindowBench::waitUntil;

constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 800;
const QString GAME = QStringLiteral("spider2Suits");

// The game screen in its window, with a player who plays with animations on.
class Table
{
public:
    Table() : m_paints(m_clock)
    {
        GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
        AdvancedClip::globalStyleTable = &m_styles.getStyleTable();
        auto player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
        player->options->autoComplete = false;
        m_store->setCurrentPlayer(player);
        m_game.reset(AdvancedClip::create<Game>(m_store, std::make_shared<WindowStack>()));
        m_stage.scene()->addItem(m_game.get());
        m_stage.resize(WINDOW_WIDTH, WINDOW_HEIGHT);
        m_game->setSize(WINDOW_WIDTH, WINDOW_HEIGHT);
        m_clock.start();
        m_stage.viewport()->installEventFilter(&m_paints);
        m_stage.show();
        waitUntil([this] { return !m_paints.paints().empty(); }, 5000);
    }

    ~Table()
    {
        m_stage.viewport()->removeEventFilter(&m_paints);
        m_stage.scene()->removeItem(m_game.get());
    }

    struct Deal
    {
        double wallSeconds = 0;
        double processorSeconds = 0;
        int frames = 0;
        // From the first frame to the last: frames - 1 intervals.
        double paintingSeconds = 0;
        double largestGapMs = 0;
        int longGaps = 0;
        bool finished = false;
    };

    // One deal from a fresh table: from dealCards to the frame that shows every card at rest.
    Deal deal()
    {
        m_game->startGame(GAME);
        waitFor(200); // the new table's first frames
        Deal result;
        m_paints.clear();
        const qint64 start = m_clock.nsecsElapsed();
        const double processorAtStart = WindowBench::processorSeconds();
        m_game->dealCards();
        result.finished = waitUntil([this] { return dealtAndAtRest(); }, 10000);
        const qint64 rest = m_clock.nsecsElapsed();
        waitUntil([this, rest] { return !m_paints.paints().empty() && m_paints.paints().back() >= rest; }, 200);
        const qint64 end = m_clock.nsecsElapsed();
        result.processorSeconds = WindowBench::processorSeconds() - processorAtStart;
        result.wallSeconds = double(end - start) / 1e9;
        const std::vector<qint64> &paints = m_paints.paints();
        result.frames = static_cast<int>(paints.size());
        if (paints.size() > 1)
            result.paintingSeconds = double(paints.back() - paints.front()) / 1e9;
        const WindowBench::Gaps gaps(paints);
        result.largestGapMs = gaps.largestMs;
        result.longGaps = gaps.longGaps;
        return result;
    }

private:
    bool dealtAndAtRest() const
    {
        const CardEngine *engine = m_game->cardEngine();
        return engine && engine->allowInteraction() && Card::NUMBER_OF_CARDS_MOVING() == 0;
    }

    static void waitFor(int ms)
    {
        waitUntil([] { return false; }, ms);
    }

    Styles m_styles;
    QElapsedTimer m_clock;
    PaintLog m_paints;
    std::shared_ptr<SharedObject> m_store = std::make_shared<SharedObject>();
    Stage m_stage;
    std::unique_ptr<Game> m_game;
};

void BM_SpiderAnimatedDeal(benchmark::State &state)
{
    Table table;
    table.deal(); // the card art is drawn once before the measured deal
    Table::Deal total;
    int intervals = 0;
    for (auto _ : state) {
        const Table::Deal deal = table.deal();
        if (!deal.finished) {
            state.SkipWithError("the deal did not come to rest");
            return;
        }
        state.SetIterationTime(deal.wallSeconds);
        total.wallSeconds += deal.wallSeconds;
        total.processorSeconds += deal.processorSeconds;
        total.frames += deal.frames;
        total.paintingSeconds += deal.paintingSeconds;
        total.largestGapMs = std::max(total.largestGapMs, deal.largestGapMs);
        total.longGaps += deal.longGaps;
        intervals += std::max(0, deal.frames - 1);
    }
    state.counters["cpu_percent"] = 100 * total.processorSeconds / total.wallSeconds;
    state.counters["cpu_s"] = benchmark::Counter(total.processorSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(total.frames, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_s"] = total.paintingSeconds > 0 ? intervals / total.paintingSeconds : 0;
    state.counters["largest_gap_ms"] = total.largestGapMs;
    state.counters["gaps_over_17_5ms"] = benchmark::Counter(total.longGaps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpiderAnimatedDeal)->UseManualTime()->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
