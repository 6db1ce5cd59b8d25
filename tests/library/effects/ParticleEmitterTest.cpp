/*
 * Checks how an emitter creates its sparks, ages and moves them, and reports that they are gone.
 * The first test runs one spark through a renderer and the frame clock and compares its path with
 * the exact solution. The others call step() directly with a time in seconds, so they need
 * neither. An emitter has to be started before its steps count, and it reports empty once for each
 * start that is left to run out.
 */
#include "library/effects/ParticleEmitter.h"
#include "library/effects/ParticleRenderer.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include "support/ScriptedRandom.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// One spark at (100, 100) flying right at 60 units/s, falling at 50 units/s²
// against a drag of half its velocity a second, for 5 s.
ParticleEmitter::Settings oneSpark()
{
    ParticleEmitter::Settings settings;
    settings.position = QPointF(100, 100);
    settings.count = 1;
    settings.firstColour = 0xFFFF0000;
    settings.secondColour = 0xFF0000FF;
    // Equal radii leave a ring with no width, so the speed is exactly 60 and only the direction
    // depends on a draw.
    settings.velocity = RingZone(QPointF(0, 0), 60, 60);
    // The ageing curve is left at its default, which the energy check below expects to be
    // quadratic.
    settings.lifetime = 5;
    settings.acceleration = QPointF(0, 50);
    settings.drag = 0.5;
    return settings;
}

// Where the spark is after t seconds, solved exactly: v' = a − k v.
QPointF exactPosition(double t)
{
    // After 1 s decay is 0.393, so x is 100 + 120 × 0.393 = 147.2 and y is 100 + 100 − 200 × 0.393
    // = 121.3.
    const double k = 0.5;
    const double decay = 1 - std::exp(-k * t);
    const double x = 60 / k * decay;
    const double terminal = 50 / k;
    const double y = terminal * t - terminal / k * decay;
    return QPointF(100 + x, 100 + y);
}

TEST(ParticleEmitterTest, SparkAgesMovesAndDiesFrameByFrame)
{
    ScriptedRandom random({0}); // the first colour, heading along +x
    auto *renderer = AdvancedClip::create<ParticleRenderer>(QRectF(0, 0, 400, 300));
    std::unique_ptr<ParticleRenderer> owner(renderer);
    auto *emitter = new ParticleEmitter(oneSpark());
    QSignalSpy empty(emitter, &ParticleEmitter::emitterEmpty);
    renderer->addEmitter(emitter);
    emitter->start();
    ASSERT_EQ(emitter->particles().size(), 1u);
    EXPECT_EQ(emitter->particles()[0].velocity, QPointF(60, 0));
    EXPECT_EQ(emitter->particles()[0].colour, 0xFFFF0000);

    TimerService &time = TimerService::instance();
    qint64 elapsed = 0;
    // Age → energy 1 − (age / 5)²; the 60 Hz Euler steps stay within half a unit of the
    // exact path. A frame may land up to 17 ms before a checkpoint.
    for (const double checkpoint : {1.0, 2.5, 4.0}) {
        // advance() takes a span rather than a point in time, so what has already elapsed is
        // subtracted: 1000, then 1500 and 1500 ms.
        time.advance(static_cast<qint64>(checkpoint * 1000) - elapsed);
        elapsed = static_cast<qint64>(checkpoint * 1000);
        ASSERT_EQ(emitter->particles().size(), 1u) << checkpoint;
        const Particle &spark = emitter->particles()[0];
        const double age = spark.age;
        // This accepts ages from 17.1 ms before the checkpoint to 0.1 ms after it.
        EXPECT_NEAR(age, checkpoint - 0.0085, 0.0086);
        EXPECT_NEAR(spark.energy, 1 - (age / 5) * (age / 5), 1e-9) << age;
        EXPECT_EQ(spark.alpha, spark.energy);
        EXPECT_NEAR(spark.position.x(), exactPosition(age).x(), 0.5) << age;
        EXPECT_NEAR(spark.position.y(), exactPosition(age).y(), 0.5) << age;
        EXPECT_NEAR(spark.velocity.x(), 60 * std::exp(-0.5 * age), 0.5) << age;
    }

    time.advance(4983 - elapsed); // a frame or less before the end of life
    ASSERT_EQ(emitter->particles().size(), 1u);
    EXPECT_LT(emitter->particles()[0].energy, 0.01);
    EXPECT_EQ(empty.count(), 0);
    // This takes the time to 5017 ms, past the 5 s life. The renderer then lets the emitter go, so
    // from here only the spy is read, not the emitter.
    time.advance(34); // two frames on: the spark dies within a frame of its life's end
    EXPECT_EQ(empty.count(), 1);
    EXPECT_TRUE(renderer->emitters().isEmpty());
    EXPECT_FALSE(renderer->running());
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST(ParticleEmitterTest, EmptyIsSentOnceAStartAndNeverAfterAStop)
{
    ParticleEmitter::Settings settings = oneSpark();
    settings.count = 3;
    settings.lifetime = 1;
    ParticleEmitter emitter(settings);
    QSignalSpy empty(&emitter, &ParticleEmitter::emitterEmpty);
    QSignalSpy stopped(&emitter, &ParticleEmitter::stopped);
    emitter.step(1);
    EXPECT_EQ(empty.count(), 0) << "not started: nothing to report";
    emitter.start();
    emitter.step(0.5);
    EXPECT_EQ(emitter.particles().size(), 3u);
    EXPECT_EQ(empty.count(), 0);
    // The two halves add up to exactly the lifetime of 1, and a spark that reaches its lifetime is
    // already dead.
    emitter.step(0.5);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_EQ(empty.count(), 1);
    emitter.step(1);
    emitter.step(1);
    EXPECT_EQ(empty.count(), 1);

    // Left to run out, this second start would report empty again; the stop has to prevent that.
    emitter.start();
    emitter.stop();
    emitter.step(1);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(emitter.running());

    ParticleEmitter::Settings none = oneSpark();
    none.count = 0;
    ParticleEmitter barren(none);
    QSignalSpy barrenEmpty(&barren, &ParticleEmitter::emitterEmpty);
    barren.start();
    barren.step(0.016);
    EXPECT_EQ(barrenEmpty.count(), 1) << "an emitter with nothing to emit is empty at its first step";
}

TEST(ParticleEmitterTest, ColourIsABlendOfTheTwo)
{
    struct Case { double draw; QRgb expected; };
    // Channels are rounded, not cut: at 0.5 red and blue are 127.5 and become 0x80, and at
    // 0.999999 blue still reaches 0xFF.
    for (const Case &blend : {Case{0, 0xFFFF0000}, Case{0.5, 0xFF800080}, Case{0.999999, 0xFF0000FF}}) {
        ScriptedRandom random({blend.draw});
        ParticleEmitter emitter(oneSpark());
        emitter.start();
        EXPECT_EQ(emitter.particles()[0].colour, blend.expected) << blend.draw;
        EXPECT_EQ(random.draws(), 3) << "colour, distance, angle";
    }
}

TEST(ParticleEmitterTest, LongStepStopsAParticleInsteadOfReversingIt)
{
    ParticleEmitter::Settings settings = oneSpark();
    settings.acceleration = QPointF(0, 0);
    // Drag times step is 5 × 0.5 = 2.5, so a plain Euler step would turn 60 into 60 × (1 − 2.5) =
    // −90. The velocity has to stop at zero instead.
    settings.drag = 5;
    ScriptedRandom random({0});
    ParticleEmitter emitter(settings);
    emitter.start();
    emitter.step(0.5);
    EXPECT_EQ(emitter.particles()[0].velocity, QPointF(0, 0));
    // The spark moves by the velocity it had before the drag took effect: 100 + 60 × 0.5 = 130.
    EXPECT_EQ(emitter.particles()[0].position, QPointF(130, 100));
}

} // namespace
