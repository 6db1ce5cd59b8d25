#pragma once

#include "library/display/AdvancedClip.h"

class QPropertyAnimation;

// A clip with a tweened move and a tweened fade (sinusoidal ease-in-out).
class AnimatedClip : public AdvancedClip
{
    Q_OBJECT

public:
    explicit AnimatedClip(QGraphicsItem *parent = nullptr);

    // Seconds; the tweens take it when they start.
    double animationDuration = 0.5;

    void startMove(qreal x, qreal y);
    void stopMove();
    void show();
    void hide();

signals:
    void stoppedMoving();
    void showHideComplete();

private:
    QPropertyAnimation *m_moveTween;
    QPropertyAnimation *m_alphaTween;
};
