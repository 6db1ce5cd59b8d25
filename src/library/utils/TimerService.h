#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class Timer;
class ManualAnimationDriver;

// The one clock behind every Timer, the frame clock and the animations.
// Real time by default; in manual mode time stands still until advance() is
// called, which fires every due timer in order and steps the animations, so
// animated paths run deterministically in tests.
class TimerService
{
public:
    static TimerService &instance();

    // Switch modes only while no Timer runs (the test main does it first thing).
    void setManual(bool manual);
    bool isManual() const { return m_manual; }

    // Milliseconds on the service's clock.
    qint64 now() const;
    // The same clock in nanoseconds.
    qint64 nowNs() const { return m_manual ? m_now * 1000000 : m_realClock.nsecsElapsed(); }

    // Manual mode: moves the clock on by `ms`, firing what falls due on the way.
    void advance(qint64 ms);
    // Manual mode: advances until no timer or animation is pending, at most `limitMs`.
    // Returns whether everything came to rest.
    bool advanceUntilIdle(qint64 limitMs = 600000);
    bool hasPendingTimers() const { return !m_due.empty(); }

private:
    friend class Timer;
    TimerService();
    ~TimerService();

    // `fire` runs when the timer falls due, unless it is cancelled or scheduled again first.
    void schedule(Timer *timer, int delay, std::function<void()> fire);
    void cancel(Timer *timer);
    void stepAnimations();

    bool m_manual = false;
    qint64 m_now = 0;
    quint64 m_sequence = 0;
    QElapsedTimer m_realClock;
    struct Due
    {
        Timer *timer;
        std::function<void()> fire;
    };
    // Due time and scheduling order → timer; timers that fall due together fire in the order they were armed.
    std::map<std::pair<qint64, quint64>, Due> m_due;
    std::map<Timer *, std::pair<qint64, quint64>> m_keys;
    std::unique_ptr<ManualAnimationDriver> m_animationDriver;
    qint64 m_lastAnimationStep = 0;
};
