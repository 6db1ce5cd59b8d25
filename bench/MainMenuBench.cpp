#include "library/display/AdvancedClip.h"
#include "library/records/PlayerRecord.h"
#include "mainMenu/GameList.h"
#include "mainMenu/Styles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// A player with a record in every game, as after long play.
std::shared_ptr<PlayerRecord> seasonedPlayer()
{
    auto player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    for (const char *code : {"klondikeDeal1", "acesUp", "alhambra", "amazons", "blackHole", "spider2Suits"}) {
        auto record = std::make_shared<GameRecord>();
        for (int i = 0; i < 40; ++i)
            record->stats->winsData << std::make_shared<PlayRecord>(90, 300, 52, PlayRecord::STATUS_ON_SERVER);
        player->gameData.insert(QString::fromLatin1(code), record);
    }
    return player;
}

// What a player set-up does to the list: the rows dropped and made again,
// their statistics filled in and laid out for the window.
void BM_RebuildRows(benchmark::State &state)
{
    Styles styles;
    AdvancedClip::globalStyleTable = &styles.getStyleTable();
    QGraphicsScene scene;
    auto *page = AdvancedClip::create<AdvancedClip>();
    scene.addItem(page);
    GameList list(page, &scene);
    list.layout(1024, 600);
    const std::shared_ptr<PlayerRecord> player = seasonedPlayer();
    for (auto _ : state) {
        list.addGames(player);
        list.updateStats(player.get());
        list.layout(1024, 600);
        // Between two set-ups the program goes back to its event loop, which polishes the new items.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = list.allGameMenuItemsWithoutFilter().length();
}
BENCHMARK(BM_RebuildRows)->Unit(benchmark::kMillisecond);

// The program itself, started as a player starts it, with a store of its own.
class Program
{
public:
    explicit Program(const QString &firstFrame)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMORA_FIRST_FRAME"), firstFrame);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
        // The benchmarks themselves run headless; the program gets a real window where there is a display.
        if (environment.contains(QStringLiteral("DISPLAY")))
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    static QString path() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora")); }

    // Milliseconds from the start of the process to its first painted frame; −1 when it never came.
    double startToFirstFrame()
    {
        QElapsedTimer clock;
        clock.start();
        m_process.start(path(), {});
        while (m_process.waitForReadyRead(5000)) {
            if (m_process.readAll().contains("first frame"))
                return double(clock.nsecsElapsed()) / 1e6;
        }
        return -1;
    }

    qint64 pid() const { return m_process.processId(); }

    // Seconds of processor time all the program's threads have used so far, to the nanosecond.
    double cpuSeconds() const
    {
        double seconds = 0;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid()));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
            if (schedstat.open(QIODevice::ReadOnly))
                seconds += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        }
        return seconds;
    }

    double residentMegabytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
        return 0;
    }

    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

void BM_StartToFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        Program program(QStringLiteral("exit"));
        const double milliseconds = program.startToFirstFrame();
        if (milliseconds < 0) {
            state.SkipWithError("the program painted no frame");
            return;
        }
        state.SetIterationTime(milliseconds / 1000);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The menu showing and nothing moving: memory held and processor time used over ten seconds.
void BM_MenuAtRest(benchmark::State &state)
{
    for (auto _ : state) {
        Program program(QStringLiteral("report"));
        if (program.startToFirstFrame() < 0) {
            state.SkipWithError("the program painted no frame");
            return;
        }
        QThread::sleep(2); // the first frame's aftermath: fonts, caches, the audio device
        const double before = program.cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QThread::sleep(10);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.counters["cpu_percent"] = 100 * (program.cpuSeconds() - before) / seconds;
        state.counters["resident_MB"] = program.residentMegabytes();
    }
}
BENCHMARK(BM_MenuAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
