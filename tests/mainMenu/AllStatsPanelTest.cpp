/*
 * Checks the panel that sums up a player's records over the whole catalogue. The tests write win
 * and loss counts into the player's gameData, call setup() and read texts and bar widths back from
 * the panel's named child items. The panel reaches the player through the store it was created
 * with, so a change to gameData needs no further hand-over, but it shows up only with the next
 * setup().
 */
#include "support/GameRecords.h"
#include "support/StylesInstalled.h"
#include "support/TestOutput.h"

#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"
#include "mainMenu/AllStatsPanel.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AllStatsPanelTest : public ::testing::Test
{
protected:
    AllStatsPanelTest()
    {
        // The members are built before this body runs, so the panel already exists and gets its
        // player through the shared store.
        store->setCurrentPlayer(player);
        player->options->showAnimations = false;
    }

    // Looks the item up below the nested panel.panel clip, where the named texts and bars sit.
    // textField() and width() cast the result, and an item of another type gives them null, so a
    // name has to match the type asked for.
    QGraphicsObject *item(const QString &name) const
    {
        return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel"))->child(name);
    }
    TextField *textField(const QString &name) const { return qobject_cast<TextField *>(item(name)); }
    QString text(const QString &name) const { return textField(name)->text(); }
    qreal width(const QString &name) const { return qobject_cast<AdvancedClip *>(item(name))->width(); }

    // Declaration order matters: members are built from top to bottom, so store exists when panel
    // is created from it, and panel is destroyed first.
    StylesInstalled styles;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    std::unique_ptr<AllStatsPanel> panel{AdvancedClip::create<AllStatsPanel>(store)};
};

TEST_F(AllStatsPanelTest, TotalsOverTheCatalogueWithTheWinPercentageHiddenAtNought)
{
    const struct
    {
        const char *name;
        QList<std::pair<const char *, std::pair<int, int>>> games; // nameCode, {wins, losses}
        const char *won;
        // Expected width of both percentage bars; 0 also means that the percentage text is hidden.
        qreal wonBar;
        const char *plays;
        const char *wins;
        const char *losses;
        // This and the next field count games, not plays: with acesUp at 2 wins and amazons at 1
        // loss, one game is won, two are played, and 2 / 3 gives 67%.
        const char *gamesWon;
        const char *gamesPlayed;
    } cases[] = {
        {"nothing played", {}, "-", 0, "0", "0", "0", "0", "0"},
        {"plays without a win", {{"acesUp", {0, 4}}}, "-", 0, "4", "0", "4", "0", "1"},
        {"one win in three", {{"acesUp", {1, 2}}}, "33%", 33, "3", "1", "2", "1", "1"},
        {"one in two", {{"acesUp", {1, 0}}, {"amazons", {0, 1}}}, "50%", 50, "2", "1", "1", "1", "2"},
        {"two in three", {{"acesUp", {2, 0}}, {"amazons", {0, 1}}}, "67%", 67, "3", "2", "1", "1", "2"},
        {"a favourite never played", {{"acesUp", {0, 0}}}, "-", 0, "0", "0", "0", "0", "0"},
        {"records of games we do not have", {{"notOurs", {5, 5}}}, "-", 0, "0", "0", "0", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The player is reused for each row, so the previous row's figures have to go first.
        player->gameData.clear();
        for (const auto &[code, plays] : c.games)
            player->gameData.insert(QString::fromLatin1(code), recordWith(plays.first, plays.second));
        panel->setup();
        EXPECT_EQ(text(QStringLiteral("wonPercentageText")), QString::fromLatin1(c.won));
        const TextField *won = textField(QStringLiteral("wonPercentageText"));
        // isVisibleTo() asks for the item's state relative to its parent, so the check works
        // although the panel itself has not been shown.
        EXPECT_EQ(won->isVisibleTo(won->parentItem()), c.wonBar > 0);
        EXPECT_EQ(width(QStringLiteral("wonPercentageBar")), c.wonBar);
        EXPECT_EQ(width(QStringLiteral("winsLossesBar")), c.wonBar);
        EXPECT_EQ(text(QStringLiteral("playsText")), QString::fromLatin1(c.plays));
        EXPECT_EQ(text(QStringLiteral("winsText")), QString::fromLatin1(c.wins));
        EXPECT_EQ(text(QStringLiteral("lossesText")), QString::fromLatin1(c.losses));
        EXPECT_EQ(text(QStringLiteral("allWonValueText")), QString::fromLatin1(c.gamesWon));
        EXPECT_EQ(text(QStringLiteral("allPlaysValueText")), QString::fromLatin1(c.gamesPlayed));
        EXPECT_EQ(text(QStringLiteral("allWonTotalText")), QStringLiteral("158"));
        EXPECT_EQ(text(QStringLiteral("allPlaysTotalText")), QStringLiteral("158"));
    }
}

TEST_F(AllStatsPanelTest, TheGamesBarsAreTheirShareOfTheCatalogueUnrounded)
{
    player->gameData.insert(QStringLiteral("acesUp"), recordWith(1, 9));
    panel->setup();
    // One game of 158 is about 0.633; a width rounded to 1 would miss the tolerance.
    EXPECT_NEAR(width(QStringLiteral("allWonBar")), 100.0 / 158, 1e-9);
    EXPECT_NEAR(width(QStringLiteral("allPlaysBar")), 100.0 / 158, 1e-9);
    EXPECT_EQ(text(QStringLiteral("wonPercentageText")), QStringLiteral("10%"));

    // The text stands after the bar's end, or inside it when both would pass the track.
    const AdvancedClip *bar = qobject_cast<AdvancedClip *>(item(QStringLiteral("wonPercentageBar")));
    EXPECT_EQ(textField(QStringLiteral("wonPercentageText"))->x(), bar->x() + bar->width());
    // Replaces the record under the same key: 99 wins in 100 plays leave too little track after
    // the bar for the text.
    player->gameData.insert(QStringLiteral("acesUp"), recordWith(99, 1));
    panel->setup();
    TextField *won = textField(QStringLiteral("wonPercentageText"));
    EXPECT_EQ(won->text(), QStringLiteral("99%"));
    EXPECT_EQ(won->x() + won->width(), bar->x() + bar->width() - 3);
    EXPECT_EQ(won->alignment(), Qt::AlignRight);
}

TEST_F(AllStatsPanelTest, ShowsTheFiguresOfItsLastSetupAndClosesWithItsButton)
{
    player->gameData.insert(QStringLiteral("acesUp"), recordWith(1, 2));
    panel->setup();
    panel->setShown(true);
    // Brings the plays to 8, but without a setup() the text keeps the 3 of 1 win and 2 losses.
    player->gameData.insert(QStringLiteral("amazons"), recordWith(5, 0));
    EXPECT_EQ(text(QStringLiteral("playsText")), QStringLiteral("3")) << "not followed while open";

    QGraphicsScene scene;
    scene.addItem(panel.get());
    panel->setSize(800, 600);
    EXPECT_FALSE(saveSceneShot(scene, QSize(800, 600), QStringLiteral("AllStatsPanel.png")).isNull());
    // The scene deletes the items it still holds when it goes out of scope, and the panel belongs
    // to the fixture's unique_ptr, so it has to be taken out first.
    scene.removeItem(panel.get());

    QSignalSpy closed(panel.get(), &SimplePanel::panelClosed);
    emit panel->childAs<ButtonClip>(QStringLiteral("panel.panel.bottomBar.closeButton"))->clicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(panel->isShowing());
}

} // namespace
