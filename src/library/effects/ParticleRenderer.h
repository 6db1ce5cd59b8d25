#pragma once

#include "library/display/AdvancedClip.h"
#include "library/effects/TrailFilter.h"

#include <QImage>
#include <QList>

class ParticleEmitter;

// Draws any number of emitters into one bitmap over a canvas rectangle. The
// bitmap is kept at a fraction of the canvas's resolution and scaled up when
// painted, and it goes through the trail filter before each frame, so that the
// sparks leave blurred trails that fade; the filter's cost per frame is the
// same for one emitter as for ten.
//
// The renderer owns its emitters. One that is stopped, or that runs out of
// particles, is dropped at once and deleted later. While it has an emitter the
// renderer steps on every frame of FrameClock; with none it frees the bitmap
// and leaves the clock alone.
class ParticleRenderer : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal DEFAULT_RESOLUTION = 0.5;
    // Longest step a frame makes, so that a stalled program does not fling the sparks.
    static constexpr double LONGEST_STEP = 0.1;

    explicit ParticleRenderer(const QRectF &canvas = {}, qreal resolution = DEFAULT_RESOLUTION,
                              QGraphicsItem *parent = nullptr);

    QRectF canvas() const { return m_canvas; }
    // A new rectangle clears the bitmap.
    void setCanvas(const QRectF &canvas);
    // Bitmap pixels per canvas unit.
    qreal resolution() const { return m_resolution; }

    void addEmitter(ParticleEmitter *emitter);
    const QList<ParticleEmitter *> &emitters() const { return m_emitters; }
    // Whether the renderer listens to the frame clock.
    bool running() const { return static_cast<bool>(m_frameConnection); }
    // Null while there is no emitter.
    const QImage &bitmap() const { return m_bitmap; }

    // One frame: filter the bitmap, step every emitter, draw the live particles.
    void advanceFrame(double seconds);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override { return m_canvas; }

private:
    void onEnterFrame();
    void removeEmitter(ParticleEmitter *emitter);
    void allocateBitmap();
    void goIdle();
    void drawParticles(const ParticleEmitter &emitter);

    QRectF m_canvas;
    qreal m_resolution;
    QList<ParticleEmitter *> m_emitters;
    QImage m_bitmap;
    TrailFilter m_filter;
    QMetaObject::Connection m_frameConnection;
    qint64 m_lastFrameAt = 0;
};
