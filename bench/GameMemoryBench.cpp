#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "gameScreen/Game.h"
#include "library/display/ButtonClip.h"
#include "library/display/Stage.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/utils/MemoryUse.h"
#include "library/utils/TimerService.h"
#include "WindowBench.h"

#include <QGraphicsScene>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using WindowBench::Player;
using WindowBench::Shell;
using WindowBench::statusMegabytes;

// Games of many rules classes and table sizes, played in turn.
const QStringList GAMES{QStringLiteral("klondikeDeal1"), QStringLiteral("spider2Suits"),
                        QStringLiteral("freecell"),      QStringLiteral("pyramid"),
                        QStringLiteral("fortyThieves"),  QStringLiteral("canfield"),
                        QStringLiteral("golfAceKingWrap"), QStringLiteral("gaps"),
                        QStringLiteral("bowling"),       QStringLiteral("yukon2Decks10Columns")};

constexpr int GAMES_PLAYED = 20;

// Taps and double taps on cards that show their face, as someone trying moves does.
void tryMoves(Player &player, const Stage &stage, int count, std::mt19937 &random)
{
    for (int move = 0; move < count; ++move) {
        QList<Card *> faceUp;
        for (QGraphicsItem *item : stage.scene()->items()) {
            auto *card = dynamic_cast<Card *>(item);
            if (card && card->isVisible() && !card->showingBack())
                faceUp << card;
        }
        if (faceUp.isEmpty())
            return;
        Card *card = faceUp[int(random() % unsigned(faceUp.size()))];
        player.tap(card->sceneBoundingRect().center(), random() % 2 == 0);
        player.wait(400);
    }
}

// Twenty games started from the list, each dealt with its animation, played
// for a while (card taps, undo, redo, the finish command), left through the
// quit question and cleared; the high-water mark of the resident set after
// the first game and after the last. What a game makes is released or reused
// by the next, so the two should stay close.
void BM_TwentyGames(benchmark::State &state)
{
    // As the program's main() does.
    MemoryUse::returnLargeBlocksToTheSystem();
    TimerService::instance().setManual(true);
    for (auto _ : state) {
        QTemporaryDir home;
        Stage stage;
        stage.resize(1280, 800);
        auto *shell = AdvancedClip::create<Shell>(home.path());
        stage.scene()->addItem(shell);
        stage.show();
        Player player(stage);
        player.wait(1000);
        std::mt19937 random(20);
        double afterFirst = 0;
        for (int played = 0; played < GAMES_PLAYED; ++played) {
            shell->startFromList(GAMES[played % GAMES.size()]);
            player.wait(3000);
            tryMoves(player, stage, 12, random);
            player.key(Qt::Key_Z);
            player.key(Qt::Key_Z);
            player.key(Qt::Key_Y);
            player.key(Qt::Key_C);
            player.wait(2000);
            player.key(Qt::Key_Q);
            Game *screen = shell->screen();
            if (screen->quitPopUp()->isShowing()) {
                const auto *yes = screen->quitPopUp()->childAs<ButtonClip>(QStringLiteral("panel.panel.yesButton"));
                player.tap(yes->sceneBoundingRect().center());
            }
            player.wait(1000);
            if (screen->cardEngine())
                state.SkipWithError("a game did not go back to the list");
            if (played == 0)
                afterFirst = statusMegabytes("VmHWM:");
            if (qEnvironmentVariableIsSet("VELMORA_BENCH_EACH_GAME"))
                std::fprintf(stderr, "game %d %s: high-water %.1f MB, resident %.1f MB\n", played + 1,
                             qPrintable(GAMES[played % GAMES.size()]), statusMegabytes("VmHWM:"),
                             statusMegabytes("VmRSS:"));
        }
        state.counters["hwm_first_game_MB"] = afterFirst;
        state.counters["hwm_last_game_MB"] = statusMegabytes("VmHWM:");
        state.counters["rss_end_MB"] = statusMegabytes("VmRSS:");
        delete shell;
    }
}
BENCHMARK(BM_TwentyGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
