/*
 * Makes bursts of sparks from random draws and hands each to one shared renderer. That renderer is
 * a child item of the stage, which may delete it first; the guarded pointer is then null, so burst
 * returns null and stop does nothing.
 */
#include "library/effects/Fireworks.h"

#include "library/effects/ParticleEmitter.h"
#include "library/effects/ParticleRenderer.h"
#include "library/utils/RandomSource.h"

#include <QSizeF>

#include <algorithm>

namespace {

QRgb anyColour()
{
    // A draw of 0.5 gives index 3 of the six; the clamp below keeps a draw of 1 inside the array.
    const auto index = static_cast<size_t>(RandomSource::next() * Fireworks::COLOURS.size());
    return Fireworks::COLOURS[std::min(index, Fireworks::COLOURS.size() - 1)];
}

} // namespace

Fireworks::Fireworks(QGraphicsItem *stage, QObject *parent)
    : QObject(parent), m_renderer(AdvancedClip::create<ParticleRenderer>())
{
    m_renderer->setParentItem(stage);
}

Fireworks::~Fireworks()
{
    delete m_renderer; // unless the stage took it down first
}

ParticleEmitter *Fireworks::burst(const QSizeF &stageSize)
{
    if (!m_renderer)
        return nullptr;
    m_renderer->setCanvas(QRectF(QPointF(0, 0), stageSize));

    // The draws go in this order, one statement each.
    ParticleEmitter::Settings settings;
    settings.count = 150 + static_cast<int>(RandomSource::next() * 100);
    settings.dotRadius = 2;
    settings.firstColour = anyColour();
    settings.secondColour = anyColour();
    // For draws from 0 to 1 the outer radius lies between 80 and 120 and the inner between 10 and
    // 30, so they cannot cross.
    const qreal outerRadius = 80 + RandomSource::next() * 40;
    const qreal innerRadius = 10 + RandomSource::next() * 20;
    settings.velocity = RingZone(QPointF(0, 0), outerRadius, innerRadius);
    settings.lifetime = LIFETIME;
    settings.ageing = QEasingCurve(QEasingCurve::InQuad);
    settings.acceleration = QPointF(0, 50);
    settings.drag = 0.5;
    // Keeps the centre 50 units from the edges: on a stage 800 wide, x lies between 50 and 750.
    const qreal x = 50 + RandomSource::next() * (stageSize.width() - 100);
    const qreal y = 50 + RandomSource::next() * (stageSize.height() - 100);
    settings.position = QPointF(x, y);

    auto *emitter = new ParticleEmitter(settings);
    m_renderer->addEmitter(emitter);
    emitter->start();
    return emitter;
}

void Fireworks::stop()
{
    if (!m_renderer)
        return;
    // Each stop drops its emitter from the renderer's list.
    const QList<ParticleEmitter *> live = m_renderer->emitters();
    for (ParticleEmitter *emitter : live)
        emitter->stop();
}
