#include "support/KilledPlay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "library/display/ButtonClip.h"
#include "library/display/Stage.h"
#include "library/utils/TimerService.h"
#include "panels/InterfaceDisplay.h"
#include "panels/YesNoPopUpPanel.h"
#include "support/MainMenuFixture.h"
#include "support/TableDriver.h"

#include <QFile>
#include <QThread>

#include <cstdio>

namespace {
// Lets the layer open, the cards be dealt and land.
void settle(const CardEngine *engine)
{
    for (int step = 0; step < 3000 && (step < 100 || Card::NUMBER_OF_CARDS_MOVING() > 0
                                        || (engine && !engine->allowInteraction()));
         ++step)
        TimerService::instance().advance(10);
}

int fail(const char *what)
{
    std::fprintf(stderr, "killed play: %s\n", what);
    return 2;
}
} // namespace

QByteArray KilledPlay::startingStore()
{
    return R"({"format":1,"logMeInAutomatically":true,"currentPlayerIndex":0,"players":[
        {"name":"Ann","newPlayer":false,"options":{"selectedFilterMain":"ALL"},"gameData":{}}]})";
}

int KilledPlay::runChild(const QByteArray &request)
{
    const qsizetype space = request.indexOf(' ');
    const QString ending = QString::fromUtf8(request.left(space));
    const QString folder = QString::fromUtf8(request.mid(space + 1));

    Stage stage;
    stage.resize(1024, 600);
    auto *menu = AdvancedClip::create<MainMenuProbe>(GlobalVars::MOBILE_VERSION, folder,
                                                    std::make_unique<TestRulesFactory>());
    stage.scene()->addItem(menu);
    stage.show();
    if (!menu->currentPlayer() || menu->currentPlayer()->isGuest())
        return fail("the stored player was not set up");

    menu->currentGameName = QStringLiteral("klondikeDeal1");
    menu->startGame();
    settle(nullptr);
    CardEngine *engine = menu->game->cardEngine();
    if (!engine)
        return fail("no table");
    settle(engine);
    TableDriver(*engine).clickStock();
    settle(engine);
    if (engine->moves < 1)
        return fail("the stock click was not a move");
    const int moves = engine->moves;

    if (ending == WON) {
        // As the table reports a win: input closed, then the event.
        engine->pause();
        emit engine->gameWon();
    } else if (ending == LOST) {
        emit engine->gameLost();
    } else if (ending == GIVEN_UP) {
        emit menu->game->interfaceDisplay()->button(QStringLiteral("menuButton"))->clicked();
        emit menu->game->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"))->clicked();
    } else {
        return fail("no such ending");
    }
    std::printf("%s %d\n", ENDED, moves);
    std::fflush(stdout);
    // Killed here; a parent that never kills leaves it to end by itself.
    QThread::sleep(60);
    return fail("not killed");
}
