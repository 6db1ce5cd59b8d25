#pragma once

#include <QObject>
#include <QPointer>
#include <QRgb>

#include <array>

class ParticleEmitter;
class ParticleRenderer;
class QGraphicsItem;
class QSizeF;

// The won game's fireworks: bursts of sparks that fall and fade, all drawn by
// one renderer on a stage. The caller decides when bursts go off.
class Fireworks : public QObject
{
    Q_OBJECT

public:
    // Yellow, orange, blue, magenta, dark blue, red.
    static constexpr std::array<QRgb, 6> COLOURS{0xFFFFFF00, 0xFFFF6600, 0xFF0066FF,
                                                 0xFFCC00CC, 0xFF0000CC, 0xFFFF0000};
    static constexpr double LIFETIME = 5; // seconds

    // The renderer goes into `stage` as a child item.
    explicit Fireworks(QGraphicsItem *stage, QObject *parent = nullptr);
    ~Fireworks() override;

    ParticleRenderer *renderer() const { return m_renderer; }

    // One burst somewhere over a stage of this size, drawn at once; the
    // emitter lives until its last spark dies or stop().
    ParticleEmitter *burst(const QSizeF &stageSize);
    // Ends every burst at once.
    void stop();

private:
    QPointer<ParticleRenderer> m_renderer;
};
