#pragma once

#include "library/core/GlobalVars.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "mainMenu/GameList.h"
#include "mainMenu/MainMenu.h"
#include "mainMenu/MenuItem.h"
#include "support/TestRulesFactory.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// The main menu with its insides open to the tests.
class MainMenuProbe : public MainMenu
{
public:
    using MainMenu::MainMenu;

    using MainMenu::addGames;
    using MainMenu::allStatsPanel;
    using MainMenu::filterMainDropDown;
    using MainMenu::filterSubDropDown;
    using MainMenu::createFakePlayer;
    using MainMenu::currentGameName;
    using MainMenu::currentPlayer;
    using MainMenu::game;
    using MainMenu::creditsPanel;
    using MainMenu::startGamePanel;
    using MainMenu::statsManager;
    using MainMenu::loginRegister;
    using MainMenu::gameSettingsPanel;
    using MainMenu::userSettingsPanel;
    using MainMenu::changeBackgroundPanel;
    using MainMenu::changePasswordPanel;
    using MainMenu::changeEmailPanel;
    using MainMenu::statsPanel;
    using MainMenu::versionHistoryPanel;
    using MainMenu::downloadIcons;
    using MainMenu::gameList;
    using MainMenu::gameStage;
    using MainMenu::layoutStats;
    using MainMenu::m_store;
    using MainMenu::mainMenu;
    using MainMenu::mainMenuErrorPopUp;
    using MainMenu::mainMenuStage;
    using MainMenu::onEngineKeyDown;
    using MainMenu::onResize;
    using MainMenu::playerNameText;
    using MainMenu::players;
    using MainMenu::preloader;
    using MainMenu::preloaderStage;
    using MainMenu::setupGuest;
    using MainMenu::setupPlayer;
    using MainMenu::showPanel;
    using MainMenu::startGame;
    using MainMenu::sortAscending;
    using MainMenu::sortColumn;
    using MainMenu::sortFunction;
    using MainMenu::updateStatsAndOptions;
    using MainMenu::windowsOpen;
    using MainMenu::layoutBars;

    // Called each time the current player is written, from the start-up on.
    std::function<void()> whenPlayerSet;

    // The list's row of a game, shown or not; the first row, and a failure, when there is none.
    MenuItem *row(const QString &nameCode) const
    {
        for (MenuItem *item : *gameList->allGameMenuItemsWithoutFilter().array()) {
            if (item->gameName == nameCode)
                return item;
        }
        ADD_FAILURE() << "no row for " << nameCode.toStdString();
        return gameList->allGameMenuItemsWithoutFilter().getItemAt(0);
    }

protected:
    void setCurrentPlayer(std::shared_ptr<PlayerRecord> player) override
    {
        MainMenu::setCurrentPlayer(std::move(player));
        if (whenPlayerSet)
            whenPlayerSet();
    }
};

// A main menu on a stage of its own over a store in a folder of its own, as
// the program starts it, with time standing still and sounds recorded. Every
// game gets the test suite's small table, but those the test names in
// gamesWithoutRules.
class MainMenuFixture
{
public:
    explicit MainMenuFixture(int width = 1024, int height = 600) : m_previousVersion(GlobalVars::VERSION)
    {
        stage.resize(width, height);
        SoundPlayer::instance().clearPlayed();
    }

    ~MainMenuFixture()
    {
        delete menu;
        TimerService::instance().advanceUntilIdle();
        GlobalVars::VERSION = m_previousVersion;
    }

    MainMenuFixture(const MainMenuFixture &) = delete;
    MainMenuFixture &operator=(const MainMenuFixture &) = delete;

    QString storePath() const { return QDir(folder.path()).filePath(SharedObject::STORE_NAME + QStringLiteral(".json")); }

    // What the store holds on the device once its writer has written all it was handed.
    QByteArray storeOnDevice() const
    {
        menu->m_store->waitForWrites();
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeStore(const QByteArray &text) const
    {
        QFile file(storePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // Puts a new main menu on the stage, which runs the start-up; `beforeStage` sees it made and not yet started.
    MainMenuProbe *start(const QString &edition = GlobalVars::MOBILE_VERSION,
                         const std::function<void(MainMenuProbe *)> &beforeStage = {})
    {
        auto rules = std::make_unique<TestRulesFactory>();
        rules->withoutRules = gamesWithoutRules;
        menu = AdvancedClip::create<MainMenuProbe>(edition, folder.path(), std::move(rules));
        if (beforeStage)
            beforeStage(menu);
        stage.scene()->addItem(menu);
        stage.show();
        return menu;
    }

    // Until every password hash being made has been put in its record, at most five seconds.
    bool passwordsHashed() const
    {
        return QTest::qWaitFor([this] { return !menu->m_store->hashing(); }, 5000);
    }

    // The program ends (its store written as at exit) and starts again.
    MainMenuProbe *restart()
    {
        delete menu;
        menu = nullptr;
        return start();
    }

    // The program is killed: nothing is written on the way out.
    MainMenuProbe *killAndRestart()
    {
        // What the store holds on the device now is all a killed program leaves;
        // the kill comes after the writer has written what it was handed.
        menu->m_store->waitForWrites();
        QFile::copy(storePath(), storePath() + QStringLiteral(".kept"));
        delete menu;
        menu = nullptr;
        QFile::remove(storePath());
        QFile::rename(storePath() + QStringLiteral(".kept"), storePath());
        return start();
    }

    QTemporaryDir folder;
    QStringList gamesWithoutRules;
    Stage stage;
    MainMenuProbe *menu = nullptr;

private:
    QString m_previousVersion;
};
