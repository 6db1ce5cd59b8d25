/*
 * Checks firework bursts from the random draws that shape them down to the pixels they leave on a
 * card table. The tests control both chance and time: ScriptedRandom supplies the draws while it
 * is in scope, and TimerService::advance moves the frames on. Each burst hands back its emitter,
 * which the renderer lists until its sparks have died or stop() is called. TimerService and
 * FrameClock are singletons shared between tests, so several tests end by checking that the clock
 * is idle again.
 */
#include "library/effects/Fireworks.h"
#include "library/effects/ParticleEmitter.h"
#include "library/effects/ParticleRenderer.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include "support/ScriptedRandom.h"
#include "support/TestOutput.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

class FireworksTest : public ::testing::Test
{
protected:
    // Declared before fireworks, which is built from it. Members are destroyed in reverse order,
    // so the stage normally outlives the fireworks.
    std::unique_ptr<AdvancedClip> stage{AdvancedClip::create<AdvancedClip>()};
    Fireworks fireworks{stage.get()};
};

// The rows below fill these fields by position, so reordering them means reordering every row.
struct BurstCase
{
    double draw; // every draw of the burst
    int count;
    QRgb colour;
    qreal outerRadius, innerRadius;
    QPointF position; // on a 1280 × 800 stage
};

// GoogleTest picks this overload up to describe a case, instead of dumping the struct's bytes.
void PrintTo(const BurstCase &burst, std::ostream *out)
{
    *out << "draws of " << burst.draw;
}

class FireworksBurstTest : public FireworksTest, public ::testing::WithParamInterface<BurstCase>
{
};

TEST_P(FireworksBurstTest, BurstTakesItsNumbersFromTheDraws)
{
    const BurstCase &burst = GetParam();
    // It is not passed to anything and works by being in scope, so it has to be built before the
    // burst. Its single value serves for every draw.
    ScriptedRandom random({burst.draw});
    ParticleEmitter *emitter = fireworks.burst(QSizeF(1280, 800));
    ASSERT_TRUE(emitter);
    const ParticleEmitter::Settings &settings = emitter->settings();
    EXPECT_EQ(settings.count, burst.count);
    EXPECT_EQ(emitter->particles().size(), static_cast<size_t>(burst.count));
    // Seven draws settle the burst as a whole, and each spark takes three more: 150 sparks make
    // 457 draws.
    EXPECT_EQ(random.draws(), 7 + 3 * burst.count);
    EXPECT_EQ(settings.firstColour, burst.colour);
    EXPECT_EQ(settings.secondColour, burst.colour);
    EXPECT_NEAR(settings.velocity.outerRadius(), burst.outerRadius, 1e-9);
    EXPECT_NEAR(settings.velocity.innerRadius(), burst.innerRadius, 1e-9);
    EXPECT_NEAR(settings.position.x(), burst.position.x(), 1e-9);
    EXPECT_NEAR(settings.position.y(), burst.position.y(), 1e-9);
    EXPECT_EQ(settings.dotRadius, 2);
    EXPECT_EQ(settings.lifetime, 5);
    EXPECT_EQ(settings.acceleration, QPointF(0, 50));
    EXPECT_EQ(settings.drag, 0.5);
    EXPECT_EQ(settings.ageing.valueForProgress(0.5), 0.25) << "quadratic ease-in";
    for (const Particle &particle : emitter->particles()) {
        const qreal speed = std::hypot(particle.velocity.x(), particle.velocity.y());
        // The slack allows for rounding when the speed is rebuilt from x and y.
        ASSERT_GE(speed, burst.innerRadius - 1e-9);
        ASSERT_LE(speed, burst.outerRadius + 1e-9);
        // No frame has passed since the burst, so every spark is still at its starting point.
        ASSERT_EQ(particle.position, settings.position);
    }
    EXPECT_EQ(fireworks.renderer()->canvas(), QRectF(0, 0, 1280, 800));
    EXPECT_TRUE(fireworks.renderer()->emitters().contains(emitter));
}

// With d as the draw, the rows fit a count of 150 + 100d rounded down, an outer radius of 80 +
// 40d, an inner one of 10 + 20d, and a position kept 50 from the edges: x = 50 + 1180d, y = 50 +
// 700d. At 0.999 the count is 249.9 cut to 249, and x is 1228.82.
INSTANTIATE_TEST_SUITE_P(Draws, FireworksBurstTest, ::testing::Values(
    BurstCase{0, 150, 0xFFFFFF00, 80, 10, QPointF(50, 50)},
    BurstCase{0.5, 200, 0xFFCC00CC, 100, 20, QPointF(640, 400)},
    BurstCase{0.999, 249, 0xFFFF0000, 119.96, 29.98, QPointF(1228.82, 749.3)}));

TEST_F(FireworksTest, TwoColoursAreDrawnApartAndEverySparkBlendsThem)
{
    // Count, first colour (orange), second colour (dark blue), then mid-range draws.
    ScriptedRandom random({0.3, 0.2, 0.7, 0.5, 0.5, 0.5, 0.5, 0.1, 0.4, 0.9});
    ParticleEmitter *emitter = fireworks.burst(QSizeF(640, 480));
    EXPECT_EQ(emitter->settings().firstColour, 0xFFFF6600);
    EXPECT_EQ(emitter->settings().secondColour, 0xFF0000CC);
    // Orange to dark blue at t: red 255 (1 − t), green 102 (1 − t), blue 204 t.
    bool between = false;
    for (const Particle &particle : emitter->particles()) {
        // Red is a whole number, so t read back from it is slightly off, and green and blue are
        // rounded too; a tolerance of 1 covers both.
        const double t = 1 - qRed(particle.colour) / 255.0;
        ASSERT_NEAR(qGreen(particle.colour), 102 * (1 - t), 1);
        ASSERT_NEAR(qBlue(particle.colour), 204 * t, 1);
        // Sparks that merely took one colour or the other would pass the checks above, so at least
        // one has to lie clearly between.
        between |= t > 0.05 && t < 0.95;
    }
    EXPECT_TRUE(between);
}

TEST_F(FireworksTest, StopEndsEveryBurstAtOnce)
{
    QPointer<ParticleEmitter> first = fireworks.burst(QSizeF(800, 600));
    TimerService::instance().advance(400);
    QPointer<ParticleEmitter> second = fireworks.burst(QSizeF(800, 600));
    TimerService::instance().advance(400);
    EXPECT_EQ(fireworks.renderer()->emitters().size(), 2);
    fireworks.stop();
    EXPECT_TRUE(fireworks.renderer()->emitters().isEmpty());
    EXPECT_TRUE(fireworks.renderer()->bitmap().isNull());
    EXPECT_FALSE(FrameClock::instance().running());
    fireworks.stop(); // nothing left to stop
}

TEST_F(FireworksTest, BurstsPlayOutAndTheClockStops)
{
    fireworks.burst(QSizeF(800, 600));
    TimerService::instance().advance(2000);
    fireworks.burst(QSizeF(800, 600));
    // The first burst ended at about 5000 ms. The second began at 2000, so at 6900 it is 4900 ms
    // old and still alive, and the next 200 ms take it past its 5 s.
    TimerService::instance().advance(4900);
    EXPECT_EQ(fireworks.renderer()->emitters().size(), 1);
    TimerService::instance().advance(200);
    EXPECT_TRUE(fireworks.renderer()->emitters().isEmpty());
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(FireworksTest, StageGoneFirstLeavesNothingToBurst)
{
    fireworks.burst(QSizeF(800, 600));
    // The reverse of the fixture's usual order: the renderer goes with the stage, and the
    // fireworks must notice.
    stage.reset();
    EXPECT_FALSE(fireworks.renderer());
    EXPECT_FALSE(FrameClock::instance().running());
    EXPECT_EQ(fireworks.burst(QSizeF(800, 600)), nullptr);
    fireworks.stop();
}

// The felt of the card table, centre to edges.
QImage table(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // For 960 × 600 the radius is 576 and the corners lie about 566 from the centre, so the
    // gradient reaches them without running flat.
    QRadialGradient felt(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.6);
    felt.setColorAt(0, QColor(0x1d5e2e));
    felt.setColorAt(1, QColor(0x13401f));
    painter.fillRect(image.rect(), felt);
    return image;
}

QImage render(QGraphicsScene &scene, const QSize &size)
{
    QImage image = table(size);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

TEST_F(FireworksTest, ScreenshotOfBurstsOverTheTable)
{
    const QSize size(960, 600);
    std::mt19937 generator(7);
    std::vector<double> draws(20000);
    // The fixed seed makes the picture repeatable. Four bursts of at most 249 sparks need no more
    // than 3016 draws, well within the 20000.
    for (double &draw : draws)
        draw = std::generate_canonical<double, 32>(generator);
    ScriptedRandom random(draws);

    QGraphicsScene scene(QRectF(QPointF(0, 0), size));
    // The scene owns the items added to it, so the fixture has to let go of the stage or it would
    // be deleted twice.
    AdvancedClip *root = stage.release();
    scene.addItem(root);
    // Staggered as the won-game window spaces them: the oldest has faded and fallen.
    for (const int wait : {900, 700, 1100, 600}) {
        // By the time of the shot the bursts are 3300, 2400, 1700 and 600 ms old, all within their
        // 5 s.
        fireworks.burst(size);
        TimerService::instance().advance(wait);
    }
    const QImage shot = render(scene, size);
    ASSERT_TRUE(shot.save(testOutputPath(QStringLiteral("fireworks.png"))));

    const QImage felt = table(size);
    int lit = 0, faint = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor over = shot.pixelColor(x, y), under = felt.pixelColor(x, y);
            const int difference = std::abs(over.red() - under.red()) + std::abs(over.green() - under.green())
                                   + std::abs(over.blue() - under.blue());
            // The difference sums three channels, so it can reach 765; 8 or less counts as
            // untouched felt.
            lit += difference > 200;
            faint += difference > 8 && difference <= 200;
        }
    }
    EXPECT_GT(lit, 2000) << "bright sparks";
    EXPECT_GT(faint, 5 * lit) << "their blurred, fading trails";

    fireworks.stop();
    EXPECT_EQ(render(scene, size), felt) << "nothing is left on the table after a stop";
    // Removing the item hands ownership back, so the fixture can delete it as usual.
    scene.removeItem(root);
    stage.reset(root);
}

} // namespace
