#include "library/effects/Fireworks.h"
#include "library/effects/ParticleEmitter.h"
#include "library/effects/ParticleRenderer.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QSizeF STAGE(1280, 800);
constexpr double FRAME = 1.0 / 60;

// Keeps `bursts` live, started a third of a second apart so that they stand at
// different ages with trails behind them; one that dies is replaced at once.
struct Show
{
    explicit Show(int bursts) : bursts(bursts)
    {
        for (int i = 0; i < bursts; ++i) {
            fireworks.burst(STAGE);
            for (int frame = 0; frame < 20; ++frame)
                fireworks.renderer()->advanceFrame(FRAME);
        }
    }

    void topUp()
    {
        while (fireworks.renderer()->emitters().size() < bursts)
            fireworks.burst(STAGE);
    }

    int bursts;
    std::unique_ptr<AdvancedClip> stage{AdvancedClip::create<AdvancedClip>()};
    Fireworks fireworks{stage.get()};
};

} // namespace

// One frame of the shared half-size bitmap: filter, step every burst, draw the sparks.
static void BM_FireworksFrame(benchmark::State &state)
{
    Show show(static_cast<int>(state.range(0)));
    ParticleRenderer *renderer = show.fireworks.renderer();
    qint64 sparks = 0;
    for (auto _ : state) {
        show.topUp();
        renderer->advanceFrame(FRAME);
        for (const ParticleEmitter *emitter : renderer->emitters())
            sparks += static_cast<qint64>(emitter->particles().size());
    }
    state.counters["sparks"] = benchmark::Counter(static_cast<double>(sparks) / state.iterations());
}
BENCHMARK(BM_FireworksFrame)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

// Painting the shared bitmap scaled up over the whole stage, once per frame shown.
static void BM_FireworksPaint(benchmark::State &state)
{
    Show show(static_cast<int>(state.range(0)));
    QImage screen(STAGE.toSize(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(0x1d5e2e));
    for (auto _ : state) {
        QPainter painter(&screen);
        show.fireworks.renderer()->paint(&painter, nullptr, nullptr);
    }
}
BENCHMARK(BM_FireworksPaint)->Arg(10)->Unit(benchmark::kMicrosecond);

// For comparison: a full-size bitmap per burst, each filtered every frame.
static void BM_BitmapPerBurstFrame(benchmark::State &state)
{
    const int bursts = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<ParticleRenderer>> renderers;
    for (int i = 0; i < bursts; ++i) {
        renderers.emplace_back(AdvancedClip::create<ParticleRenderer>(QRectF(QPointF(0, 0), STAGE), 1.0));
        ParticleEmitter::Settings settings;
        settings.position = QPointF(200 + 80 * i, 300);
        settings.count = 200;
        settings.velocity = RingZone(QPointF(0, 0), 100, 20);
        settings.lifetime = 1e9; // kept alive for the measurement
        auto *emitter = new ParticleEmitter(settings);
        renderers.back()->addEmitter(emitter);
        emitter->start();
    }
    for (auto _ : state) {
        for (auto &renderer : renderers)
            renderer->advanceFrame(FRAME);
    }
}
BENCHMARK(BM_BitmapPerBurstFrame)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
