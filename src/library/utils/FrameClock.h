#pragma once

#include <QObject>

class Timer;

// Sends enterFrame() at 60 Hz, on the TimerService clock, but only while
// someone is connected to it, so an idle screen costs no CPU. On real time
// the frames keep to their schedule within a fraction of a millisecond: the
// event loop wakes whole milliseconds late, so the clock wakes a little early
// and waits out the rest.
class FrameClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int FRAMES_PER_SECOND = 60;

    static FrameClock &instance();

    // Whether frames are being sent: only while someone is connected.
    bool running() const;
    qint64 frameCount() const { return m_frameCount; }

    // Sends one frame at once, outside the schedule (for tests that step frames by hand).
    void stepFrame() { emit enterFrame(); }

signals:
    void enterFrame();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    FrameClock();
    void updateRunning();
    qint64 dueNs(qint64 frame) const;
    void armNextFrame();
    void onFrame();

    Timer *m_timer;
    qint64 m_frameCount = 0;
    qint64 m_originNs = 0;
};
