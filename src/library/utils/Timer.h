#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Every timer of the program is one of these. It ticks `delay` milliseconds
// apart, `repeatCount` times (0 = until stopped), on the clock of TimerService:
// real time in the program, time stepped by hand in the tests.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(int delay, int repeatCount = 0, QObject *parent = nullptr);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();

    bool running() const { return m_running; }
    int currentCount() const { return m_currentCount; }
    int delay() const { return m_delay; }
    void setDelay(int delay);
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int repeatCount) { m_repeatCount = repeatCount; }

    // Runs `action` once after `delay` ms unless `context` is destroyed first.
    static void singleShot(int delay, QObject *context, std::function<void()> action);

signals:
    void timer();
    void timerComplete();

private:
    void fire();
    // On the hand-stepped clock: the next tick, `delay` from now.
    void scheduleTick();

    int m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    bool m_running = false;
    QTimer *m_realTimer = nullptr;
};
