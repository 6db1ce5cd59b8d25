/*
 * Steps emitters on the frame clock and paints their particles, with fading trails, through one
 * low-resolution bitmap. The first emitter added allocates the bitmap and connects the clock. Each
 * frame filters the old picture, steps the emitters and draws the live dots on top. An emitter
 * that runs empty is stopped by its own signal, and stopped() removes it from the list, all within
 * its step; removing the last one frees the bitmap, so a frame checks for it again after stepping.
 */
#include "library/effects/ParticleRenderer.h"

#include "library/effects/ParticleEmitter.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Each channel of a premultiplied pixel times factor / 255, two lanes at a time.
inline quint32 scaled(quint32 pixel, quint32 factor)
{
    // The factor must be 0 to 255. A lane then reaches at most 65025 + 254 + 128 = 65407, so it
    // never carries into its neighbour. For 200 times 128 the sum is 25600 + 100 + 128 = 25828,
    // and the shift gives 100, the rounded value of 200 × 128 / 255.
    const auto scaleLanes = [factor](quint32 lanes) {
        quint32 t = lanes * factor;
        t = t + ((t >> 8) & 0x00ff00ffu) + 0x00800080u;
        return (t >> 8) & 0x00ff00ffu;
    };
    return scaleLanes(pixel & 0x00ff00ffu) | (scaleLanes((pixel >> 8) & 0x00ff00ffu) << 8);
}

// Source-over of a colour at an opacity (0 to 255) onto a premultiplied pixel.
inline void blendOnto(quint32 &pixel, QRgb colour, int opacity)
{
    // The colour's own alpha is replaced here, because the caller has already multiplied it into
    // the opacity.
    const QRgb source = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), opacity));
    // No channel overflows: the premultiplied source is at most the opacity, and the scaled pixel
    // at most 255 minus it.
    pixel = source + scaled(pixel, static_cast<quint32>(255 - opacity));
}

} // namespace

ParticleRenderer::ParticleRenderer(const QRectF &canvas, qreal resolution, QGraphicsItem *parent)
    : AdvancedClip(parent), m_canvas(canvas), m_resolution(resolution)
{
}

void ParticleRenderer::setCanvas(const QRectF &canvas)
{
    if (canvas == m_canvas)
        return;
    // Must come before the change, while contentRect() still gives the old rectangle, so that the
    // scene can clear the old area.
    prepareGeometryChange();
    m_canvas = canvas;
    if (running())
        allocateBitmap();
}

void ParticleRenderer::allocateBitmap()
{
    update();
    // An empty canvas has no bitmap, yet the emitters go on being stepped and run out in their
    // time.
    if (m_canvas.isEmpty()) {
        m_bitmap = QImage();
        return;
    }
    // Rounded up so that the canvas is fully covered: a width of 101 at resolution 0.5 needs 50.5
    // pixels and gets 51.
    const QSize size(static_cast<int>(std::ceil(m_canvas.width() * m_resolution)),
                     static_cast<int>(std::ceil(m_canvas.height() * m_resolution)));
    m_bitmap = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would otherwise show up as trails.
    m_bitmap.fill(Qt::transparent);
}

void ParticleRenderer::addEmitter(ParticleEmitter *emitter)
{
    if (!emitter || m_emitters.contains(emitter))
        return;
    // Makes the renderer the owner, so emitters still listed are deleted along with it.
    emitter->setParent(this);
    m_emitters.append(emitter);
    connect(emitter, &ParticleEmitter::emitterEmpty, emitter, &ParticleEmitter::stop);
    connect(emitter, &ParticleEmitter::stopped, this, [this, emitter] { removeEmitter(emitter); });
    if (!running()) {
        allocateBitmap();
        // Counts time from now, so the first frame does not include the time spent idle.
        m_lastFrameAt = TimerService::instance().now();
        m_frameConnection = connect(&FrameClock::instance(), &FrameClock::enterFrame,
                                    this, &ParticleRenderer::onEnterFrame);
    }
}

void ParticleRenderer::removeEmitter(ParticleEmitter *emitter)
{
    // An emitter already removed ends here, so it is not scheduled or counted twice.
    if (!m_emitters.removeOne(emitter))
        return;
    disconnect(emitter, nullptr, this, nullptr);
    // Deleted later: it may be the one sending the signal that brought us here.
    emitter->deleteLater();
    if (m_emitters.isEmpty())
        goIdle();
}

void ParticleRenderer::goIdle()
{
    disconnect(m_frameConnection);
    // The empty handle makes running() false, so the next emitter added sets everything up again.
    m_frameConnection = {};
    m_bitmap = QImage();
    update();
}

void ParticleRenderer::onEnterFrame()
{
    const qint64 now = TimerService::instance().now();
    // Milliseconds to seconds. A clock that went back gives 0, and a stall of 3 seconds gives 0.1;
    // the rest of the stall is dropped, not caught up later.
    const double seconds = std::clamp((now - m_lastFrameAt) / 1000.0, 0.0, LONGEST_STEP);
    m_lastFrameAt = now;
    advanceFrame(seconds);
}

void ParticleRenderer::advanceFrame(double seconds)
{
    if (!m_bitmap.isNull())
        m_filter.apply(m_bitmap);
    // Stepping may drop emitters from the list.
    const QList<ParticleEmitter *> stepping = m_emitters;
    for (ParticleEmitter *emitter : stepping) {
        // A listener to an earlier emitter's signal may have removed this one since the copy was
        // made.
        if (m_emitters.contains(emitter))
            emitter->step(seconds);
    }
    if (m_bitmap.isNull())
        return;
    for (const ParticleEmitter *emitter : std::as_const(m_emitters))
        drawParticles(*emitter);
    update();
}

// Each dot is drawn with its exact sub-pixel centre: a pixel's coverage is how
// far its centre lies inside the dot's edge, widened by half a pixel.
void ParticleRenderer::drawParticles(const ParticleEmitter &emitter)
{
    // In bitmap pixels: a radius of 2 at resolution 0.5 gives 1.5. A pixel centre within 0.5 of
    // the dot's centre is then fully covered, one at 1.2 is covered by 0.3, and one at 1.5 or more
    // not at all.
    const qreal reach = emitter.settings().dotRadius * m_resolution + 0.5;
    const int right = m_bitmap.width() - 1;
    const int bottom = m_bitmap.height() - 1;
    for (const Particle &particle : emitter.particles()) {
        const qreal alpha = particle.alpha * qAlpha(particle.colour) / 255.0;
        if (alpha <= 0)
            continue;
        const qreal cx = (particle.position.x() - m_canvas.left()) * m_resolution;
        const qreal cy = (particle.position.y() - m_canvas.top()) * m_resolution;
        // The box is cut to the bitmap; for a dot wholly outside, a start lies past its end and
        // the loops do nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
        const int x1 = std::min(right, static_cast<int>(std::floor(cx + reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
        const int y1 = std::min(bottom, static_cast<int>(std::floor(cy + reach)));
        for (int y = y0; y <= y1; ++y) {
            auto *line = reinterpret_cast<quint32 *>(m_bitmap.scanLine(y));
            for (int x = x0; x <= x1; ++x) {
                const qreal coverage = reach - std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (coverage <= 0)
                    continue;
                const int opacity = static_cast<int>(std::lround(255 * alpha * std::min<qreal>(1, coverage)));
                if (opacity > 0)
                    blendOnto(line[x], particle.colour, opacity);
            }
        }
    }
}

void ParticleRenderer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_bitmap.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The unrounded size, 50.5 pixels for the width of 101, leaves out the part of the last pixel
    // that lies beyond the canvas and keeps the scale exact.
    const QRectF source(0, 0, m_canvas.width() * m_resolution, m_canvas.height() * m_resolution);
    painter->drawImage(m_canvas, m_bitmap, source);
}
