#pragma once

#include "gameScreen/Game.h"
#include "library/panels/Panel.h"

#include "support/ScriptedRandom.h"
#include "support/StylesInstalled.h"
#include "support/TableDriver.h"
#include "support/TestRulesFactory.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

class StatsPanel;

// A dialog with a close button, standing in for the help page and the
// settings panel that the main menu lends the game screen.
class LentDialog : public Panel
{
    Q_OBJECT

public:
    explicit LentDialog(std::shared_ptr<SharedObject> store);

    void close() { onCloseButtonPressed(); }
    int fills = 0;
};

// The game screen as the main menu holds it, on stepped time, in the mobile
// edition, with the test table for every game, an unshuffled deck, a named
// player with animations off and automatic completion off, and the three
// lent panels, which the "shell" takes off the stack when they close.
// A store that counts the writes it is asked for: soon, and at once.
class CountingStore : public SharedObject
{
public:
    int changes = 0;
    int flushes = 0;
    void changed() override { ++changes; }
    bool flush() override
    {
        ++flushes;
        return true;
    }
};

class GameFixture : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 700;

    // Where the screen's rules objects come from: the test table, or the game registry's own.
    enum class Rules { TestTable, Registry };

    explicit GameFixture(Rules rules = Rules::TestTable);
    ~GameFixture() override;

    // startGame and dealCards, as the main menu calls them.
    void start(const QString &nameCode = QStringLiteral("klondikeDeal1"));
    void key(int key);
    void click(const QString &topBarButton);
    // One counted move: the stock's top card to the waste.
    void stockMove();
    void settle();

    CardEngine *engine() const { return game->cardEngine(); }
    TableDriver driver() const { return TableDriver(*engine()); }
    // The names of the open windows, bottom first.
    QString stack() const;
    PlayRecords losses(const QString &nameCode = QStringLiteral("klondikeDeal1")) const;
    PlayRecords wins(const QString &nameCode = QStringLiteral("klondikeDeal1")) const;
    // The records' statuses in order, as "dnp".
    static QString statuses(const PlayRecords &records);

    StylesInstalled styles;
    ScriptedRandom random{{0}};
    QString edition;
    QGraphicsScene scene;
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    std::shared_ptr<WindowStack> windows;
    // None with the game registry.
    TestRulesFactory *rules = nullptr;
    std::unique_ptr<Game> game;
    LentDialog *help = nullptr;
    LentDialog *settings = nullptr;
    StatsPanel *stats = nullptr;
    int mainMenuShown = 0;
};
