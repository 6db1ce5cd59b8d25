#include "library/utils/FrameClock.h"

#include "library/utils/Timer.h"
#include "library/utils/TimerService.h"

#include <QMetaMethod>

#include <algorithm>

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
        m_origin = TimerService::instance().now();
        m_frameCount = 0;
        armNextFrame();
    } else if (!wanted) {
        m_timer->reset();
    }
}

// Frames fall on round(n * 1000 / 60) ms from the start, so they average 60 Hz exactly.
void FrameClock::armNextFrame()
{
    qint64 due = m_origin + ((m_frameCount + 1) * 1000 + FRAMES_PER_SECOND / 2) / FRAMES_PER_SECOND;
    m_timer->reset();
    m_timer->setDelay(static_cast<int>(std::max<qint64>(1, due - TimerService::instance().now())));
    m_timer->start();
}

void FrameClock::onFrame()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&FrameClock::enterFrame)))
        return; // nobody listens any more: stay stopped
    ++m_frameCount;
    armNextFrame();
    emit enterFrame();
}
