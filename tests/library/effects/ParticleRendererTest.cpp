/*
 * Checks when the renderer listens to the frame clock, how long it keeps its bitmap, and where and
 * how strongly it draws a spark. Emitters are added and then started; each leaves the renderer
 * when it runs empty or is stopped, and the last to go takes the bitmap and the clock connection
 * with it. Some tests let TimerService bring the frames, while those that look at pixels call
 * advanceFrame() themselves so that the age of a spark is known exactly.
 */
#include "library/effects/ParticleEmitter.h"
#include "library/effects/ParticleRenderer.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include "support/ScriptedRandom.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A still orange spark of radius 2 at `position`, living 1 s.
ParticleEmitter *stillSpark(const QPointF &position, int count = 1)
{
    ParticleEmitter::Settings settings;
    settings.position = position;
    settings.count = count;
    // With both colours the same, every blend of them is this orange, so these tests need no
    // scripted draws.
    settings.firstColour = settings.secondColour = 0xFFFF6600;
    settings.lifetime = 1;
    return new ParticleEmitter(settings);
}

class ParticleRendererTest : public ::testing::Test
{
protected:
    // The returned pointer is good only while the emitter lives, which is why a test that stops
    // emitters holds it in a QPointer.
    ParticleEmitter *addStarted(const QPointF &position, int count = 1)
    {
        ParticleEmitter *emitter = stillSpark(position, count);
        renderer->addEmitter(emitter);
        emitter->start();
        return emitter;
    }

    // No resolution is given, and the default halves each side: a 400 × 300 canvas gets a 200 ×
    // 150 bitmap.
    std::unique_ptr<ParticleRenderer> renderer{
        AdvancedClip::create<ParticleRenderer>(QRectF(0, 0, 400, 300))};
};

TEST_F(ParticleRendererTest, ListensToTheFrameClockOnlyWhileAnEmitterIsLive)
{
    EXPECT_FALSE(renderer->running());
    EXPECT_TRUE(renderer->bitmap().isNull());
    addStarted(QPointF(100, 100));
    EXPECT_TRUE(renderer->running());
    EXPECT_TRUE(FrameClock::instance().running());
    EXPECT_EQ(renderer->bitmap().size(), QSize(200, 150));
    TimerService::instance().advance(500);
    addStarted(QPointF(200, 100));
    // At 1100 ms the first spark is past its 1 s, while the second, begun at 500, is 600 ms old.
    // Another 600 ms ends that one too.
    TimerService::instance().advance(600);
    EXPECT_EQ(renderer->emitters().size(), 1) << "the first spark's life is over";
    EXPECT_TRUE(FrameClock::instance().running());
    TimerService::instance().advance(600);
    EXPECT_TRUE(renderer->emitters().isEmpty());
    EXPECT_FALSE(renderer->running());
    EXPECT_FALSE(FrameClock::instance().running());
    EXPECT_TRUE(renderer->bitmap().isNull()) << "the bitmap is freed with the last emitter";
}

TEST_F(ParticleRendererTest, StopDropsAnEmitterAtOnce)
{
    QPointer<ParticleEmitter> first = addStarted(QPointF(100, 100), 5);
    QPointer<ParticleEmitter> second = addStarted(QPointF(300, 100), 5);
    TimerService::instance().advance(100);
    first->stop();
    EXPECT_EQ(renderer->emitters(), QList<ParticleEmitter *>{second.data()});
    EXPECT_TRUE(renderer->running());
    second->stop();
    EXPECT_TRUE(renderer->emitters().isEmpty());
    EXPECT_FALSE(FrameClock::instance().running()) << "without waiting for a frame";
    EXPECT_TRUE(renderer->bitmap().isNull());
}

TEST_F(ParticleRendererTest, EmitterWithNothingToEmitGoesAtTheFirstFrame)
{
    addStarted(QPointF(100, 100), 0);
    // Long enough for one frame at 60 Hz, which is when an emitter without sparks reports empty.
    TimerService::instance().advance(17);
    EXPECT_TRUE(renderer->emitters().isEmpty());
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(ParticleRendererTest, DestroyedRendererLeavesTheClock)
{
    addStarted(QPointF(100, 100));
    // The emitter is still live here, so the renderer has to leave the clock as it is destroyed.
    renderer.reset();
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(ParticleRendererTest, NewCanvasWhileLiveGetsAFreshBitmap)
{
    addStarted(QPointF(100, 100));
    // Draws the spark at (100, 100) into bitmap pixel (50, 50), so the check after the change of
    // canvas has something to miss.
    renderer->advanceFrame(0.1);
    renderer->setCanvas(QRectF(0, 0, 640, 480));
    EXPECT_EQ(renderer->bitmap().size(), QSize(320, 240));
    EXPECT_EQ(renderer->bitmap().pixel(50, 50), 0u) << "the old trails are gone";
    // An empty canvas leaves no bitmap, yet the emitter stays and the renderer keeps running.
    renderer->setCanvas(QRectF());
    EXPECT_TRUE(renderer->bitmap().isNull());
    renderer->advanceFrame(0.1); // nothing to draw into, but the sparks still age
    EXPECT_TRUE(renderer->running());
    renderer->setCanvas(QRectF(0, 0, 200, 200));
    EXPECT_EQ(renderer->bitmap().size(), QSize(100, 100));
    // A new bitmap stays clear until the next frame draws into it. The spark is now 0.3 s into its
    // 1 s life, so it still shows.
    renderer->advanceFrame(0.1);
    EXPECT_GT(qAlpha(renderer->bitmap().pixel(50, 50)), 0);
}

struct PlacementCase
{
    QRectF canvas;
    qreal resolution;
    QPointF spark;
    QSize bitmapSize;
    // The spark's offset from the canvas corner times the resolution: in the last row (101 + 40) ×
    // 0.5 = 70.5 and (61 − 20) × 0.5 = 20.5.
    QPointF dotCentre; // in bitmap pixels
    int peakAlpha;
};

// Names only the corner, resolution and spark, which are enough to tell the rows apart.
void PrintTo(const PlacementCase &placement, std::ostream *out)
{
    *out << "canvas at ";
    PrintTo(placement.canvas.topLeft(), out);
    *out << ", resolution " << placement.resolution << ", spark ";
    PrintTo(placement.spark, out);
}

class ParticleRendererPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(ParticleRendererPlacementTest, DotLandsUnderItsSparkAtEveryResolution)
{
    const PlacementCase &placement = GetParam();
    // Built here rather than in a fixture, because canvas and resolution change with each case.
    std::unique_ptr<ParticleRenderer> renderer(
        AdvancedClip::create<ParticleRenderer>(placement.canvas, placement.resolution));
    ParticleEmitter *emitter = stillSpark(placement.spark);
    renderer->addEmitter(emitter);
    emitter->start();
    renderer->advanceFrame(0.1);
    const QImage &bitmap = renderer->bitmap();
    ASSERT_EQ(bitmap.size(), placement.bitmapSize);
    // The dot's centre is found as the mean of the pixel positions weighted by alpha. This shows
    // shifts smaller than a pixel, such as 50.15, which the brightest pixel alone could not.
    double weight = 0, sumX = 0, sumY = 0;
    int most = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const int alpha = qAlpha(bitmap.pixel(x, y));
            weight += alpha;
            // A pixel's centre lies half a pixel in from its edge, so pixel 50 counts as 50.5.
            sumX += alpha * (x + 0.5);
            sumY += alpha * (y + 0.5);
            most = std::max(most, alpha);
        }
    }
    // Stops before the divisions below if nothing was drawn.
    ASSERT_GT(weight, 0);
    EXPECT_NEAR(sumX / weight, placement.dotCentre.x(), 0.05);
    EXPECT_NEAR(sumY / weight, placement.dotCentre.y(), 0.05);
    EXPECT_NEAR(most, placement.peakAlpha, 1);
    // Cutting the centre to whole numbers gives the pixel that holds it: 70.5 becomes 70.
    const QColor colour = bitmap.pixelColor(static_cast<int>(placement.dotCentre.x()),
                                            static_cast<int>(placement.dotCentre.y()));
    EXPECT_EQ(colour.red(), 255);
    EXPECT_NEAR(colour.green(), 0x66, 2);
    EXPECT_EQ(colour.blue(), 0);
}

// Energy after 0.1 of its 1 s life is 0.99: 252 where a pixel's centre lies
// under the dot's, less where the dot straddles pixels.
INSTANTIATE_TEST_SUITE_P(Resolutions, ParticleRendererPlacementTest, ::testing::Values(
    PlacementCase{QRectF(0, 0, 400, 300), 0.5, QPointF(101, 61), QSize(200, 150), QPointF(50.5, 30.5), 252},
    PlacementCase{QRectF(0, 0, 400, 300), 0.5, QPointF(100.3, 60), QSize(200, 150), QPointF(50.15, 30), 225},
    PlacementCase{QRectF(0, 0, 400, 300), 0.25, QPointF(102, 62), QSize(100, 75), QPointF(25.5, 15.5), 252},
    PlacementCase{QRectF(0, 0, 400, 300), 1, QPointF(100.5, 60.5), QSize(400, 300), QPointF(100.5, 60.5), 252},
    PlacementCase{QRectF(-40, 20, 301, 100), 0.5, QPointF(101, 61), QSize(151, 50), QPointF(70.5, 20.5), 252}));

TEST_F(ParticleRendererTest, SparksOffTheCanvasAreSkipped)
{
    // One spark lies beyond the top left and one beyond the bottom right, so both ends of each
    // axis are tried.
    addStarted(QPointF(-50, -50));
    addStarted(QPointF(1000, 900));
    renderer->advanceFrame(0.1);
    const QImage &bitmap = renderer->bitmap();
    QImage clear(bitmap.size(), bitmap.format());
    // A new QImage has undefined contents, so it has to be cleared before it can serve for
    // comparison.
    clear.fill(Qt::transparent);
    EXPECT_EQ(bitmap, clear);
}

} // namespace
