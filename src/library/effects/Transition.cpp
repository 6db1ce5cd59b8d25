/*
 * Drives a progress value along an easing curve, forwards or backwards, and lets subclasses turn
 * it into a look through the virtual setProgress(). The animation counts only the share of time,
 * linearly; progressAt() applies the easing and the direction. start() inverts that mapping to
 * begin in mid-curve.
 */
#include "library/effects/Transition.h"

#include <QGraphicsObject>
#include <QVariantAnimation>

Transition::Transition(QGraphicsObject *content, const QVariantMap &parameters, TransitionManager *)
    : m_content(content),
      m_direction(parameters.value(QStringLiteral("direction"), IN).toInt()),
      m_durationSeconds(parameters.value(QStringLiteral("duration"), 1.0).toDouble()),
      m_easing(parameters.value(QStringLiteral("easing")).canConvert<QEasingCurve>()
                   ? parameters.value(QStringLiteral("easing")).value<QEasingCurve>()
                   : QEasingCurve(QEasingCurve::OutQuint)),
      m_animation(new QVariantAnimation(this))
{
    // Set directly, as a virtual call from the constructor would not reach a subclass.
    m_progress = m_direction == IN ? 0 : 1;
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setProgress(progressAt(value.toDouble())); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        setProgress(progressAt(1));
        emit finished();
    });
}

// u is the share of the run's time; running out plays the curve from the far end.
double Transition::progressAt(double u) const
{
    double eased = m_easing.valueForProgress(u);
    return m_direction == IN ? eased : 1 - eased;
}

// The share of time at which the curve reaches progress t (bisection: the curve rises).
double Transition::timeForProgress(double t) const
{
    double low = 0, high = 1;
    for (int i = 0; i < 40; ++i) {
        double middle = (low + high) / 2;
        // Both directions are searched on the rising curve: for a run out, the 1 - in progressAt()
        // is undone and the target turned round as well.
        double reached = m_direction == IN ? progressAt(middle) : 1 - progressAt(middle);
        double wanted = m_direction == IN ? t : 1 - t;
        (reached < wanted ? low : high) = middle;
    }
    return (low + high) / 2;
}

// Only the remaining time is played. With linear easing and one second, a run out from progress
// 0.4 starts at u0 = 0.6 and lasts about 400 ms.
void Transition::start(double from)
{
    double u0 = timeForProgress(from);
    m_animation->stop();
    m_animation->setStartValue(u0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(std::max(1, static_cast<int>(m_durationSeconds * 1000 * (1 - u0))));
    // Puts the content in its starting state at once, before the animation's first tick.
    setProgress(progressAt(u0));
    m_animation->start();
}

void Transition::stop()
{
    m_animation->stop();
}

bool Transition::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void Transition::setProgress(double t)
{
    m_progress = t;
}
