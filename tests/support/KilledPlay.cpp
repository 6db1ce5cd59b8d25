/*
 * Holds both ends of a test that kills the program in mid-run. The parent writes a starting store
 * and makes a Child, which starts the same binary with the ending and folder in an environment
 * variable. In that process runChild() claims the folder, opens the main menu, plays once and
 * reports on standard output, then plays again whenever it is asked to show itself. The parent
 * follows those lines with waitForLine() and lineAfter(), then kills the child.
 */
#include "support/KilledPlay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "gameScreen/InterfaceDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/Stage.h"
#include "library/display/StagePanel.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/utils/TimerService.h"
#include "store/SingleInstance.h"
#include "support/MainMenuFixture.h"
#include "support/TableDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {
// Lets the layer open, the cards be dealt and land.
void settle(const CardEngine *engine)
{
    // Runs at least 100 steps of 10 ms, because a layer that is still opening may not have set any
    // card moving yet. After that it stops once no card moves and the engine, if given, takes
    // input, or after 3000 steps at the latest.
    for (int step = 0; step < 3000 && (step < 100 || Card::NUMBER_OF_CARDS_MOVING() > 0
                                        || (engine && !engine->allowInteraction()));
         ++step)
        TimerService::instance().advance(10);
}

// Goes to the error channel, to keep standard output for the lines the parent reads. The 2 serves
// runChild() as its result.
int fail(const char *what)
{
    std::fprintf(stderr, "killed play: %s\n", what);
    return 2;
}

void say(const char *line, const QByteArray &rest = {})
{
    std::printf("%s%s%s\n", line, rest.isEmpty() ? "" : " ", rest.constData());
    // Output to a pipe is buffered, so without the flush the parent would wait for a line that the
    // kill then destroys.
    std::fflush(stdout);
}

// One counted move of a game from the list, then the ending; the play's moves, none when something went wrong.
std::optional<int> playOnce(MainMenuProbe *menu, const QString &ending)
{
    menu->currentGameName = QStringLiteral("klondikeDeal1");
    menu->startGame();
    settle(nullptr);
    CardEngine *engine = menu->game->cardEngine();
    if (!engine) {
        fail("no table");
        return std::nullopt;
    }
    settle(engine);
    TableDriver(*engine).clickStock();
    settle(engine);
    if (engine->moves < 1) {
        fail("the stock click was not a move");
        return std::nullopt;
    }
    // Read before the ending is played, so the reported count is that of the play itself.
    const int moves = engine->moves;

    if (ending == KilledPlay::WON) {
        // As the table reports a win: input closed, then the event.
        engine->pause();
        emit engine->gameWon();
    } else if (ending == KilledPlay::LOST) {
        emit engine->gameLost();
    } else if (ending == KilledPlay::GIVEN_UP) {
        emit menu->game->interfaceDisplay()->button(QStringLiteral("menuButton"))->clicked();
        emit menu->game->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"))->clicked();
    } else {
        fail("no such ending");
        return std::nullopt;
    }
    return moves;
}
} // namespace

bool KilledPlay::writeStartingStore(const QString &folder)
{
    QFile store(QDir(folder).filePath(SharedObject::STORE_NAME + QStringLiteral(".json")));
    return store.open(QIODevice::WriteOnly)
           && store.write(R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
        {"name":"Ann","newPlayer":false,"options":{"selectedFilterMain":"ALL"},"gameData":{}}]})") > 0;
}

int KilledPlay::runChild(const QByteArray &request)
{
    // Split at the first space, so the folder may contain spaces: "won /tmp/a b" gives "won" and
    // "/tmp/a b".
    const qsizetype space = request.indexOf(' ');
    const QString ending = QString::fromUtf8(request.left(space));
    const QString folder = QString::fromUtf8(request.mid(space + 1));

    // Claimed before the menu opens the store, and held until this function returns.
    SingleInstance instance(folder);
    switch (instance.start()) {
    case SingleInstance::Start::First:
        break;
    case SingleInstance::Start::Shown:
        say(ALREADY_RUNNING);
        return 0;
    case SingleInstance::Start::NotAnswering:
        say(NOT_ANSWERING, instance.notAnsweringMessage().toUtf8());
        return 1;
    }
    bool asked = false;
    QObject::connect(&instance, &SingleInstance::showRequested, [&asked] { asked = true; });

    Stage stage;
    stage.resize(1024, 600);
    auto *menu = AdvancedClip::create<MainMenuProbe>(GlobalVars::MOBILE_VERSION, folder,
                                                    std::make_unique<TestRulesFactory>());
    stage.scene()->addItem(menu);
    stage.show();
    if (!menu->currentPlayer() || menu->currentPlayer()->isGuest())
        return fail("the stored player was not set up");

    std::optional<int> moves = playOnce(menu, ending);
    if (!moves)
        return 2;
    say(ENDED, QByteArray::number(*moves));
    // Killed here; a parent that never kills leaves it to end by itself.
    const QDeadlineTimer limit(60000);
    // The limit runs on real time, unlike the stepped clock of the game, and is one 60-second span
    // shared by all rounds. The wait processes events, which lets showRequested set the flag.
    while (QTest::qWaitFor([&asked] { return asked; }, int(limit.remainingTime()))) {
        // Cleared before the play, so a request that arrives during it starts another round.
        asked = false;
        stage.bringToFront();
        say(SHOWN);
        // Back to the list, as the player would go, for the next play.
        settle(nullptr);
        // The game screen may already be gone after the last ending; the way back is taken just
        // when it still shows.
        if (menu->gameStage->isVisible()) {
            emit menu->game->showMainMenu();
            settle(nullptr);
        }
        moves = playOnce(menu, ending);
        if (!moves)
            return 2;
        say(ENDED, QByteArray::number(*moves));
    }
    return fail("not killed");
}

KilledPlay::Child::Child(const QString &folder, const QString &ending)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(VARIABLE), ending + QLatin1Char(' ') + folder);
    process.setProcessEnvironment(environment);
    // The child's errors appear among the parent's own, and `output` holds standard output alone.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
}

KilledPlay::Child::~Child()
{
    // A test that stops early still leaves no child running on the folder.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

bool KilledPlay::Child::waitForLine(const char *start, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        output += process.readAllStandardOutput();
        // Only whole lines are examined. After "shown\nplay en" the first line is passed, m_read
        // stands at 6, and the rest waits for its line end. Lines that do not match are passed
        // too, so a later wait will not find them.
        for (qsizetype end; (end = output.indexOf('\n', m_read)) >= 0;) {
            const bool found = output.mid(m_read, end - m_read).startsWith(start);
            m_read = end + 1;
            if (found)
                return true;
        }
        // The wait also fails when the process ends, so a child that stopped without the line is
        // noticed before the timeout.
        if (deadline.hasExpired() || !process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            return false;
    }
}

// Searches all output read so far, whatever waitForLine() has passed. The last match wins: "play
// ended 1" followed by "play ended 2" gives "2", and no match gives an empty result.
QByteArray KilledPlay::Child::lineAfter(const char *start) const
{
    QByteArray rest;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(start))
            rest = line.mid(qstrlen(start)).trimmed();
    }
    return rest;
}

void KilledPlay::Child::killOnceWritten()
{
    QThread::msleep(50);
    ::kill(pid_t(process.processId()), SIGKILL);
    // Waits for the process to be gone, so that the caller can go on to the folder it held.
    process.waitForFinished(10000);
}
