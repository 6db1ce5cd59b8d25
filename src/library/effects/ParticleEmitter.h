#pragma once

#include "library/effects/Particle.h"
#include "library/effects/RingZone.h"

#include <QEasingCurve>
#include <QObject>

#include <vector>

// Emits its whole count of particles at once when started, then ages and
// moves them at every step until the last one dies.
class ParticleEmitter : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QPointF position;
        int count = 0;
        // Every particle shows the same filled dot.
        qreal dotRadius = 2;
        // Each particle's colour is a random blend of these two.
        QRgb firstColour = 0xFFFFFFFF;
        QRgb secondColour = 0xFFFFFFFF;
        // The initial velocity is a point of this zone, in units per second.
        RingZone velocity;
        double lifetime = 1; // seconds
        // Energy is 1 minus this curve at the fraction of life gone; alpha follows energy.
        QEasingCurve ageing{QEasingCurve::InQuad};
        QPointF acceleration; // units per second squared
        double drag = 0; // the share of its velocity a particle loses per second
    };

    explicit ParticleEmitter(const Settings &settings, QObject *parent = nullptr);

    const Settings &settings() const { return m_settings; }
    const std::vector<Particle> &particles() const { return m_particles; }
    bool running() const { return m_running; }

    // Emits the count at the position: three draws from RandomSource per particle
    // (the colour blend, then the velocity's distance and angle).
    void start();
    // Drops every particle at once and says so with stopped().
    void stop();
    // Moves time on for every particle; a running emitter that is left with no
    // live particle sends emitterEmpty(), once a start.
    void step(double seconds);

signals:
    void emitterEmpty();
    void stopped();

private:
    Particle makeParticle() const;
    void age(Particle &particle, double seconds) const;

    Settings m_settings;
    std::vector<Particle> m_particles;
    bool m_running = false;
    bool m_reportedEmpty = false;
};
