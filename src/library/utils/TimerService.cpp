#include "library/utils/TimerService.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>

namespace {
constexpr qint64 ANIMATION_FRAME_MS = 16;
}

// Hands Qt's animations the service's clock, so tweens advance with manual time.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    // Qt reads this as the time since the driver last started.
    qint64 elapsed() const override { return TimerService::instance().now() - m_startedAt; }

protected:
    void start() override
    {
        m_startedAt = TimerService::instance().now();
        QAnimationDriver::start();
    }

private:
    qint64 m_startedAt = 0;
};

TimerService &TimerService::instance()
{
    static TimerService service;
    return service;
}

TimerService::TimerService()
{
    m_realClock.start();
}

// The service outlives the application object; by then Qt's animation machinery
// is gone and the driver must not be torn down through it.
TimerService::~TimerService()
{
    (void)m_animationDriver.release();
}

void TimerService::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    m_manual = manual;
    if (manual) {
        m_now = 0;
        m_lastAnimationStep = 0;
        m_animationDriver = std::make_unique<ManualAnimationDriver>();
        m_animationDriver->install();
    } else {
        if (m_animationDriver)
            m_animationDriver->uninstall();
        m_animationDriver.reset();
    }
}

qint64 TimerService::now() const
{
    return m_manual ? m_now : m_realClock.elapsed();
}

void TimerService::schedule(Timer *timer, int delay, std::function<void()> fire)
{
    cancel(timer);
    std::pair<qint64, quint64> key{m_now + delay, ++m_sequence};
    m_due[key] = {timer, std::move(fire)};
    m_keys[timer] = key;
}

void TimerService::cancel(Timer *timer)
{
    auto found = m_keys.find(timer);
    if (found == m_keys.end())
        return;
    m_due.erase(found->second);
    m_keys.erase(found);
}

void TimerService::advance(qint64 ms)
{
    if (!m_manual)
        return;
    const qint64 target = m_now + ms;
    for (;;) {
        qint64 nextFrame = m_lastAnimationStep + ANIMATION_FRAME_MS;
        qint64 nextTimer = m_due.empty() ? target + 1 : m_due.begin()->first.first;
        if (nextFrame <= target && nextFrame <= nextTimer) {
            m_now = nextFrame;
            stepAnimations();
            continue;
        }
        if (nextTimer > target)
            break;
        auto first = m_due.begin();
        Due due = std::move(first->second);
        m_now = first->first.first;
        m_keys.erase(due.timer);
        m_due.erase(first);
        due.fire();
    }
    m_now = target;
    stepAnimations();
}

bool TimerService::advanceUntilIdle(qint64 limitMs)
{
    qint64 spent = 0;
    while (spent < limitMs) {
        bool animating = m_animationDriver && m_animationDriver->isRunning();
        if (m_due.empty() && !animating)
            return true;
        advance(ANIMATION_FRAME_MS);
        spent += ANIMATION_FRAME_MS;
    }
    return false;
}

void TimerService::stepAnimations()
{
    m_lastAnimationStep = m_now;
    // Qt starts its animation timer through a queued call; deliver it, since
    // tests never enter an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (m_animationDriver && m_animationDriver->isRunning())
        m_animationDriver->advance();
}
