/*
 * Runs one tween for position and one for opacity, each restarted from the clip's present value,
 * and reports their ends as signals. A new start replaces a running tween of the same kind, while
 * a move and a fade can run together.
 */
#include "library/display/AnimatedClip.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

AnimatedClip::AnimatedClip(QGraphicsItem *parent)
    : AdvancedClip(parent),
      m_moveTween(new QPropertyAnimation(this, "pos", this)),
      m_alphaTween(new QPropertyAnimation(this, "opacity", this))
{
    m_moveTween->setEasingCurve(QEasingCurve::InOutSine);
    m_alphaTween->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_moveTween, &QPropertyAnimation::finished, this, &AnimatedClip::stoppedMoving);
    connect(m_alphaTween, &QPropertyAnimation::finished, this, &AnimatedClip::showHideComplete);
}

void AnimatedClip::startMove(qreal x, qreal y)
{
    // Stopping midway does not emit finished, so a replaced move sends no stoppedMoving; only the
    // new one reports its end.
    m_moveTween->stop();
    // The animation counts in milliseconds: 0.5 seconds become 500.
    m_moveTween->setDuration(static_cast<int>(animationDuration * 1000));
    m_moveTween->setStartValue(pos());
    m_moveTween->setEndValue(QPointF(x, y));
    m_moveTween->start();
}

void AnimatedClip::stopMove()
{
    if (m_moveTween->state() != QAbstractAnimation::Running)
        return;
    m_moveTween->setCurrentTime(m_moveTween->duration()); // lands on the target and finishes
}

void AnimatedClip::show()
{
    m_alphaTween->stop();
    m_alphaTween->setDuration(static_cast<int>(animationDuration * 1000));
    m_alphaTween->setStartValue(opacity());
    m_alphaTween->setEndValue(1.0);
    m_alphaTween->start();
}

// Shares its tween with show(), so hiding during a fade-in turns back from the opacity reached so
// far.
void AnimatedClip::hide()
{
    m_alphaTween->stop();
    m_alphaTween->setDuration(static_cast<int>(animationDuration * 1000));
    m_alphaTween->setStartValue(opacity());
    m_alphaTween->setEndValue(0.0);
    m_alphaTween->start();
}
