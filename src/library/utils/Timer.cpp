/*
 * Ticks come from a QTimer child in real time, or from one-shot TimerService entries in manual
 * time. Both end in fire(), which counts the tick, stops or schedules the next one, and only then
 * signals.
 */
#include "library/utils/Timer.h"

#include "library/utils/TimerService.h"

#include <QTimer>

#include <algorithm>

Timer::Timer(int delay, int repeatCount, QObject *parent)
    : QObject(parent), m_delay(std::max(1, delay)), m_repeatCount(repeatCount)
{
}

Timer::~Timer()
{
    // The scheduled entry captures this, so it must go before the timer does.
    if (m_running && !m_realTimer)
        TimerService::instance().cancel(this);
}

void Timer::start()
{
    if (m_running)
        return;
    m_running = true;
    TimerService &service = TimerService::instance();
    if (service.isManual()) {
        scheduleTick();
        return;
    }
    if (!m_realTimer) {
        m_realTimer = new QTimer(this);
        m_realTimer->setTimerType(Qt::PreciseTimer);
        connect(m_realTimer, &QTimer::timeout, this, &Timer::fire);
    }
    m_realTimer->start(m_delay);
}

void Timer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    if (m_realTimer)
        m_realTimer->stop();
    else
        TimerService::instance().cancel(this);
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::setDelay(int delay)
{
    m_delay = std::max(1, delay);
    if (m_running) {
        // Restarting waits the full new delay from now and keeps the tick count.
        stop();
        start();
    }
}

void Timer::scheduleTick()
{
    TimerService::instance().schedule(this, m_delay, [this] { fire(); });
}

void Timer::fire()
{
    if (!m_running)
        return;
    ++m_currentCount;
    // stop() keeps the count: a timer of 3 restarted without reset() completes on its next tick,
    // as 4 >= 3.
    bool complete = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    if (complete) {
        // Stopping before the signals lets a handler start the timer again.
        stop();
    } else if (!m_realTimer) {
        scheduleTick();
    }
    emit timer();
    if (complete)
        emit timerComplete();
}

void Timer::singleShot(int delay, QObject *context, std::function<void()> action)
{
    auto *shot = new Timer(delay, 1, context);
    connect(shot, &Timer::timerComplete, shot, [shot, action = std::move(action)] {
        // Deletion is deferred, so shot outlives the action call.
        shot->deleteLater();
        action();
    });
    shot->start();
}
