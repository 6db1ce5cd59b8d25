#pragma once

// What the benchmarks that drive the program in a window share: the clocks
// they read, the log of painted frames, a player's hand on the window, the
// shell with a game start open to them and a store of long play.

#include "library/core/GlobalVars.h"
#include "library/display/Stage.h"
#include "library/records/SharedObject.h"
#include "library/utils/TimerService.h"
#include "mainMenu/MainMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

namespace WindowBench {

// A frame later than this after the one before missed the display's 60 Hz.
constexpr double LONG_GAP_MS = 17.5;

// Seconds of processor time of every thread of the program.
inline double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Seconds of processor time of the program's threads of this name, to the nanosecond.
inline double threadSeconds(const char *name)
{
    double seconds = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name && schedstat.open(QIODevice::ReadOnly))
            seconds += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return seconds;
}

// Kilobytes of a line of /proc/self/status, in megabytes: VmHWM is the high-water mark of the resident set.
inline double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The moments the view was painted, in nanoseconds on one clock, and how
// long each paint came after it was wanted: after the window first asked for
// one (installed on the window too) or after a tap (asked()).
class PaintLog : public QObject
{
public:
    explicit PaintLog(const QElapsedTimer &clock) : m_clock(clock) {}

    const std::vector<qint64> &paints() const { return m_paints; }
    // Paints that came later than a frame after they were wanted: frames the player missed.
    int lateFrames() const
    {
        return int(std::count_if(m_waits.begin(), m_waits.end(), [](qint64 wait) { return wait > LONG_GAP_MS * 1e6; }));
    }
    void clear()
    {
        m_paints.clear();
        m_waits.clear();
        m_wantedSince = -1;
    }
    // The player acts now and waits for the window to answer.
    void asked() { want(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            want();
        if (event->type() == QEvent::Paint) {
            m_paints.push_back(m_clock.nsecsElapsed());
            if (m_wantedSince >= 0)
                m_waits.push_back(m_paints.back() - m_wantedSince);
            m_wantedSince = -1;
        }
        return false;
    }

private:
    void want()
    {
        if (m_wantedSince < 0)
            m_wantedSince = m_clock.nsecsElapsed();
    }

    const QElapsedTimer &m_clock;
    std::vector<qint64> m_paints;
    std::vector<qint64> m_waits;
    qint64 m_wantedSince = -1;
};

// The gaps between successive moments, in milliseconds.
struct Gaps
{
    double largestMs = 0;
    int longGaps = 0;

    explicit Gaps(const std::vector<qint64> &moments)
    {
        for (size_t i = 1; i < moments.size(); ++i) {
            const double gap = double(moments[i] - moments[i - 1]) / 1e6;
            largestMs = std::max(largestMs, gap);
            longGaps += gap > LONG_GAP_MS ? 1 : 0;
        }
    }
};

// Runs the event loop on real time, sleeping between events as the program
// does, until done or the limit; whether it got done.
template<typename Condition>
bool waitUntil(Condition done, int limitMs)
{
    bool late = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
    limit.start(limitMs);
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// A player's hand on the window: taps and keys go through the view as the
// window system's would.
class Player
{
public:
    explicit Player(Stage &stage) : m_stage(stage) {}

    // Time goes on for this long, stepped by hand or on the clock: deals, moves and fades run their course.
    void wait(int milliseconds)
    {
        if (!TimerService::instance().isManual()) {
            waitUntil([] { return false; }, milliseconds);
            return;
        }
        for (int passed = 0; passed < milliseconds; passed += 10) {
            TimerService::instance().advance(10);
            QCoreApplication::processEvents();
        }
    }

    // A press and a release (twice: a double tap) at a point of the scene;
    // the milliseconds the window took to handle them.
    double tap(QPointF scenePos, bool twice = false)
    {
        const QPointF at = m_stage.mapFromScene(scenePos);
        QElapsedTimer handling;
        handling.start();
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
        if (twice) {
            send(QEvent::MouseButtonDblClick, at);
            send(QEvent::MouseButtonRelease, at);
        }
        const double handled = double(handling.nsecsElapsed()) / 1e6;
        TimerService::instance().advance(10);
        QCoreApplication::processEvents();
        return handled;
    }

    void key(int key)
    {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_stage, &release);
        wait(400);
    }

private:
    void send(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_stage.viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_stage.viewport(), &event);
    }

    Stage &m_stage;
};

// The shell, with the start of a game from the list open to the benchmark.
class Shell : public MainMenu
{
public:
    explicit Shell(const QString &storeDirectory) : MainMenu(GlobalVars::MOBILE_VERSION, storeDirectory) {}

    // What a tap on the game's row does.
    void startFromList(const QString &nameCode)
    {
        currentGameName = nameCode;
        startGame();
    }
    Game *screen() const { return game; }
    StagePanel *gameLayer() const { return gameStage; }
};

// A device after long play: five players, each with forty plays of twenty
// games (4,000 plays, about 200 KB of text); the first player is current.
inline void fillStore(SharedObject &store)
{
    for (int p = 0; p < 5; ++p) {
        auto player = std::make_shared<PlayerRecord>(QStringLiteral("player%1").arg(p));
        for (int g = 0; g < 20; ++g) {
            auto record = std::make_shared<GameRecord>();
            for (int i = 0; i < 40; ++i)
                record->stats->winsData << std::make_shared<PlayRecord>(90, 300, 52, PlayRecord::STATUS_ON_SERVER);
            player->gameData.insert(QStringLiteral("game%1").arg(g), record);
        }
        store.addPlayer(player);
    }
    store.setCurrentPlayer(store.players()[0]);
}

} // namespace WindowBench
