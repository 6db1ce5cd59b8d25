/*
 * Fires a burst of particles and ages it step by step until none is left. start() adds particles
 * made from the settings, step() moves them and drops the dead, and stop() clears what remains.
 * The running flag gates step(), so an emitter that was not started, or was stopped, ignores time.
 */
#include "library/effects/ParticleEmitter.h"

#include "library/utils/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

// All four channels share one t, so a blend lies on the straight line between the two colours; at
// t = 0.5 a channel going from 0 to 255 becomes 128.
QRgb blend(QRgb from, QRgb to, double t)
{
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgba(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                 mix(qBlue(from), qBlue(to)), mix(qAlpha(from), qAlpha(to)));
}

} // namespace

ParticleEmitter::ParticleEmitter(const Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
}

// Adds to the particles already there: a second start() during a burst puts a new count beside the
// old one and lets emitterEmpty() be sent again.
void ParticleEmitter::start()
{
    m_running = true;
    m_reportedEmpty = false;
    const auto count = static_cast<size_t>(std::max(0, m_settings.count));
    m_particles.reserve(m_particles.size() + count);
    for (size_t i = 0; i < count; ++i)
        m_particles.push_back(makeParticle());
}

void ParticleEmitter::stop()
{
    m_running = false;
    m_particles.clear();
    emit stopped();
}

Particle ParticleEmitter::makeParticle() const
{
    Particle particle;
    particle.position = m_settings.position;
    particle.colour = blend(m_settings.firstColour, m_settings.secondColour, RandomSource::next());
    particle.velocity = m_settings.velocity.pick();
    particle.lifetime = m_settings.lifetime;
    return particle;
}

void ParticleEmitter::age(Particle &particle, double seconds) const
{
    particle.age += seconds;
    // A lifetime of zero or less counts as all gone, which also avoids the division. With a
    // lifetime of 2, an age of 1 and the InQuad curve, the share is 0.5, the curve gives 0.25 and
    // the energy is 0.75.
    const double lifeGone = particle.lifetime > 0 ? std::min(1.0, particle.age / particle.lifetime) : 1.0;
    particle.energy = 1 - m_settings.ageing.valueForProgress(lifeGone);
    particle.alpha = particle.energy;
    particle.position += particle.velocity * seconds;
    // Drag before the pull, so that a steady fall ends at acceleration / drag as it should;
    // a step too long to be linear stops the particle rather than turning it round.
    particle.velocity *= std::max(0.0, 1 - m_settings.drag * seconds);
    // With drag 0.5 and acceleration 10 the steady speed is 20: a step of 0.1 takes it to 19 and
    // adds 1 again.
    particle.velocity += m_settings.acceleration * seconds;
}

void ParticleEmitter::step(double seconds)
{
    if (!m_running)
        return;
    for (Particle &particle : m_particles)
        age(particle, seconds);
    std::erase_if(m_particles, [](const Particle &particle) { return particle.age >= particle.lifetime; });
    if (m_particles.empty() && !m_reportedEmpty) {
        // Set before the signal, since nothing of the emitter may be touched after it.
        m_reportedEmpty = true;
        emit emitterEmpty(); // last: a listener may stop or drop the emitter
    }
}
