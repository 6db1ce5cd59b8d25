/*
 * Builds a complete game screen for a test, with the menu, the clock and the rules under the
 * test's control. The constructor sets the edition and player options before it makes the game,
 * then lends it three panels whose closing takes them off the shared window stack. Tests call
 * start() first, then act through key(), click() and stockMove(), and read results from stack(),
 * losses() and wins(). Time passes when the TimerService is advanced by hand. The destructor takes
 * the game down and checks that no card or timer is left for the next test.
 */
#include "support/GameFixture.h"

#include "cardLibrary/Card.h"
#include "gameScreen/InterfaceDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "library/core/GlobalVars.h"
#include "library/display/BarButton.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogDisplay.h"
#include "library/panels/WindowStack.h"
#include "library/records/GameRecord.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QKeyEvent>

LentDialog::LentDialog(std::shared_ptr<SharedObject> store) : Panel(std::move(store))
{
    auto *look = AdvancedClip::create<DialogDisplay>(300, 120);
    look->addButton(look->box(), QStringLiteral("closeButton"), QStringLiteral("Close"));
    setPanel(look);
    wireCloseButton(look->box()->childAs<DialogButton>(QStringLiteral("closeButton")));
}

// The edition is saved in the initialiser list, before the body overwrites the global, so that the
// destructor can put it back.
GameFixture::GameFixture(Rules rulesFrom) : edition(GlobalVars::VERSION), windows(std::make_shared<WindowStack>())
{
    GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
    scene.setSceneRect(0, 0, WIDTH, HEIGHT);
    store->setCurrentPlayer(player);
    player->options->showAnimations = false;
    player->options->autoComplete = false;

    std::unique_ptr<TestRulesFactory> factory;
    if (rulesFrom == Rules::TestTable) {
        factory = std::make_unique<TestRulesFactory>();
        // The plain pointer is taken before the factory is moved into the game, so tests can still
        // reach it. With Rules::Registry both stay null.
        rules = factory.get();
    }
    game.reset(AdvancedClip::create<Game>(store, windows, std::move(factory)));
    scene.addItem(game.get());
    QObject::connect(game.get(), &Game::showMainMenu, [this] { ++mainMenuShown; });

    // The lent panels stand above the whole game screen; the shell pops each when it closes.
    help = AdvancedClip::create<LentDialog>(store);
    settings = AdvancedClip::create<LentDialog>(store);
    stats = AdvancedClip::create<StatsPanel>(store);
    const std::pair<Panel *, const char *> lent[] = {{help, "help"}, {settings, "settings"}, {stats, "stats"}};
    for (const auto &[panel, name] : lent) {
        panel->setObjectName(QString::fromLatin1(name));
        scene.addItem(panel);
        // The init-capture is needed because C++17 lambdas cannot capture a structured binding by
        // its name.
        QObject::connect(panel, &SimplePanel::panelClosed, [this, panel = panel] { windows->remove(panel); });
    }
    game->setGeneralHelpPanel(help, [this](const QString &) { ++help->fills; });
    game->setSettingsPanel(settings, [this] { ++settings->fills; });
    game->setStatsPanel(stats);
    game->setSize(WIDTH, HEIGHT);
    // Drops the sounds of the setup, so a test finds those of its own actions.
    SoundPlayer::instance().clearPlayed();
}

GameFixture::~GameFixture()
{
    // Members outlive the destructor's body, so the game must go here, before the checks below
    // count its cards and timers.
    game.reset();
    GlobalVars::VERSION = edition;
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    TimerService::instance().advance(20); // the frame clock notices it has no listener
    EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "a timer was left to fire into the next test";
}

void GameFixture::start(const QString &nameCode)
{
    game->startGame(nameCode);
    game->dealCards();
    TimerService::instance().advance(10);
}

void GameFixture::key(int key)
{
    const QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    game->onEngineKeyDown(&event);
}

void GameFixture::click(const QString &topBarButton)
{
    emit game->interfaceDisplay()->button(topBarButton)->clicked();
}

void GameFixture::stockMove()
{
    driver().clickStock();
    settle();
}

// Lets cards land without running the clock on for long.
void GameFixture::settle()
{
    // At most 1000 steps of 10 ms, ten seconds of stepped time, so a card that does not land
    // cannot hang the test.
    for (int step = 0; step < 1000 && Card::NUMBER_OF_CARDS_MOVING() > 0; ++step)
        TimerService::instance().advance(10);
}

QString GameFixture::stack() const
{
    // Popping empties a stack, so it is done on a copy. The top comes off first and is prepended:
    // "b" then "a" gives "[a b]", and an empty stack "[]".
    WindowStack copy = *windows;
    QStringList names;
    while (const SimplePanel *top = copy.pop())
        names.prepend(top->objectName());
    return QLatin1Char('[') + names.join(QLatin1Char(' ')) + QLatin1Char(']');
}

QString GameFixture::statuses(const PlayRecords &records)
{
    QString shown;
    for (const std::shared_ptr<PlayRecord> &record : records)
        shown += record->status;
    return shown;
}

PlayRecords GameFixture::losses(const QString &nameCode) const
{
    // A game without a record gives an empty list.
    const std::shared_ptr<GameRecord> record = player->gameData.value(nameCode);
    return record ? record->stats->lossesData : PlayRecords();
}

PlayRecords GameFixture::wins(const QString &nameCode) const
{
    const std::shared_ptr<GameRecord> record = player->gameData.value(nameCode);
    return record ? record->stats->winsData : PlayRecords();
}
