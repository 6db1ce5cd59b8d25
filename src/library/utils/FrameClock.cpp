#include "library/utils/FrameClock.h"

#include "library/utils/Timer.h"
#include "library/utils/TimerService.h"

#include <QMetaMethod>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
constexpr qint64 NS_PER_MS = 1000000;
// The event loop wakes up to a millisecond late: waking this much before a
// frame is due and waiting out the rest keeps frames within a fraction of one.
constexpr qint64 EARLY_WAKE_MS = 1;
} // namespace

FrameClock &FrameClock::instance()
{
    static FrameClock *clock = new FrameClock; // lives as long as the process
    return *clock;
}

FrameClock::FrameClock() : m_timer(new Timer(16, 1, this))
{
    connect(m_timer, &Timer::timerComplete, this, &FrameClock::onFrame);
}

bool FrameClock::running() const
{
    return m_timer->running() && isSignalConnected(QMetaMethod::fromSignal(&FrameClock::enterFrame));
}

void FrameClock::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&FrameClock::enterFrame))
        updateRunning();
}

// Qt holds a lock while it tells of a disconnection, so the clock cannot ask
// about its connections here; the next frame finds nobody listening and stops.
void FrameClock::disconnectNotify(const QMetaMethod &)
{
}

void FrameClock::updateRunning()
{
    bool wanted = isSignalConnected(QMetaMethod::fromSignal(&FrameClock::enterFrame));
    if (wanted && !m_timer->running()) {
        m_originNs = TimerService::instance().nowNs();
        m_frameCount = 0;
        armNextFrame();
    } else if (!wanted) {
        m_timer->reset();
    }
}

// Stepped time falls on whole milliseconds, round(n * 1000 / 60) from the
// start; real time keeps the exact n * 1000 / 60. Either averages 60 Hz exactly.
qint64 FrameClock::dueNs(qint64 frame) const
{
    if (TimerService::instance().isManual())
        return m_originNs + (frame * 1000 + FRAMES_PER_SECOND / 2) / FRAMES_PER_SECOND * NS_PER_MS;
    return m_originNs + frame * 1000 * NS_PER_MS / FRAMES_PER_SECOND;
}

void FrameClock::armNextFrame()
{
    TimerService &clock = TimerService::instance();
    qint64 delayMs = (dueNs(m_frameCount + 1) - clock.nowNs()) / NS_PER_MS;
    if (!clock.isManual())
        delayMs -= EARLY_WAKE_MS;
    m_timer->reset();
    m_timer->setDelay(static_cast<int>(std::max<qint64>(1, delayMs)));
    m_timer->start();
}

void FrameClock::onFrame()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&FrameClock::enterFrame)))
        return; // nobody listens any more: stay stopped
    TimerService &clock = TimerService::instance();
    if (!clock.isManual()) {
        const qint64 early = dueNs(m_frameCount + 1) - clock.nowNs();
        if (early > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(early));
    }
    ++m_frameCount;
    // A frame late by more than a frame (a long block) drops the frames it missed rather than catching up in a burst.
    const qint64 behind = (clock.nowNs() - dueNs(m_frameCount)) * FRAMES_PER_SECOND / (1000 * NS_PER_MS);
    if (behind > 0)
        m_frameCount += behind;
    armNextFrame();
    emit enterFrame();
}
