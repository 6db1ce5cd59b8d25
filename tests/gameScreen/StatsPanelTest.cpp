/*
 * These tests put plays into an in-memory player record, have a stats panel display them and read
 * the resulting texts, bar widths and positions back from the panel's child clips. The fixture's
 * record() fills the player's game data, displayStats() turns it into what is shown, and item(),
 * text() and width() look children up by dotted path. Recording therefore has to come before
 * displaying. Most cases sit in tables of plays and expected values, run one after another on the
 * same panel. A separate test without the fixture walks two statistics views and checks that their
 * bars have captions.
 */
#include "gameScreen/StatsBlockDisplay.h"
#include "gameScreen/StatsPanel.h"
#include "library/display/ButtonClip.h"
#include "library/display/FilledBox.h"
#include "library/display/TextField.h"
#include "library/records/GameRecord.h"
#include "library/utils/SoundPlayer.h"
#include "mainMenu/AllStatsPanelDisplay.h"

#include "support/StylesInstalled.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays of one game: the wins and then the losses, each given as {moves, time, score}.
struct Plays
{
    std::vector<std::array<int, 3>> wins;
    std::vector<std::array<int, 3>> losses;
};

class StatsPanelTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the panel already holds the store when the
    // player is put into it. That works because the tests call displayStats() only afterwards.
    StatsPanelTest()
    {
        store->setCurrentPlayer(player);
        // With animations off the panel hides at once, so a test can check isVisible() right after
        // a click without advancing any timer.
        player->options->showAnimations = false;
        // The sound player is one instance shared by the whole process. Clearing its log keeps
        // sounds of earlier tests out of the exact list compared in the start and close test.
        SoundPlayer::instance().clearPlayed();
    }

    // Each call stores a fresh GameRecord under the name code in place of the earlier one. Table
    // cases can thus reuse one game without their plays adding up.
    void record(const QString &nameCode, const Plays &plays)
    {
        auto game = std::make_shared<GameRecord>();
        for (const auto &[moves, time, score] : plays.wins)
            game->stats->winsData << std::make_shared<PlayRecord>(moves, time, score, PlayRecord::STATUS_ON_SERVER);
        // Losses get the default status of PlayRecord, while the wins above are marked as being on
        // the server.
        for (const auto &[moves, time, score] : plays.losses)
            game->stats->lossesData << std::make_shared<PlayRecord>(moves, time, score);
        player->gameData.insert(nameCode, game);
    }

    // Paths are relative to the inner "panel.panel" clip, so "content.winsText" means that child
    // of the inner panel and not of the StatsPanel itself.
    QGraphicsObject *item(const QString &path) const
    {
        return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel"))->child(path);
    }
    // The path must name a TextField, since the cast gives null for another type. width() has the
    // same precondition for AdvancedClip.
    QString text(const QString &path) const { return qobject_cast<TextField *>(item(path))->text(); }
    qreal width(const QString &path) const { return qobject_cast<AdvancedClip *>(item(path))->width(); }

    StylesInstalled styles;
    std::shared_ptr<SharedObject> store = std::make_shared<SharedObject>();
    std::shared_ptr<PlayerRecord> player = std::make_shared<PlayerRecord>(QStringLiteral("ann"));
    // Declared last, so it is built from a ready store with the styles installed, and is destroyed
    // before both.
    std::unique_ptr<StatsPanel> panel{AdvancedClip::create<StatsPanel>(store)};
};

struct PercentageCase
{
    const char *name;
    Plays plays;
    const char *wonText; // shown unless "-"
    // Both the expected percentage and the expected width, as a full bar is 100 wide: 13% gives a
    // bar of 13.
    qreal wonBar;
    // True where no room is left after the bar, so the text has to end inside it.
    bool textInsideBar;
};

TEST_F(StatsPanelTest, WinPercentageTextAndBars)
{
    const std::array<int, 3> play{10, 60, 5};
    // One win and seven losses give 100 * 1 / 8 = 12.5, which is shown as 13%, and the bar takes
    // the rounded 13 too. No plays at all and no wins both give an empty bar, but only the first
    // hides the text.
    const PercentageCase cases[] = {
        {"never played: text hidden, bars empty", {}, "-", 0, false},
        {"played, never won", {{}, {play, play, play}}, "0%", 0, false},
        {"1 win in 8 plays: 12.5 taken up", {{play}, {play, play, play, play, play, play, play}}, "13%", 13, false},
        {"every play won: the text ends inside the full bar", {{play, play, play}, {}}, "100%", 100, true},
    };
    for (const PercentageCase &c : cases) {
        SCOPED_TRACE(c.name);
        record(QStringLiteral("klondikeDeal1"), c.plays);
        panel->displayStats(QStringLiteral("klondikeDeal1"), false);
        EXPECT_EQ(text("content.wonStats.wonPercentageText"), QString::fromLatin1(c.wonText));
        // Visibility is asked relative to the panel because this test never shows the panel
        // itself. Plain isVisible() would depend on the ancestors as well.
        EXPECT_EQ(item("content.wonStats.wonPercentageText")->isVisibleTo(panel.get()), QString(c.wonText) != "-");
        EXPECT_EQ(width("content.wonStats.wonPercentageBar"), c.wonBar);
        // The wins and losses bar has the same width as the percentage bar, so its filled part
        // stands for the wins.
        EXPECT_EQ(width("content.winsLossesBar"), c.wonBar);
        const auto *bar = item("content.wonStats.wonPercentageBar");
        const auto *percentage = qobject_cast<TextField *>(item("content.wonStats.wonPercentageText"));
        // Where the filled part ends, in the coordinates of wonStats, which the bar and the text
        // share as siblings. An empty bar ends where it starts, so "0%" stands at the bar's own x.
        const qreal barEnd = bar->x() + c.wonBar;
        if (c.textInsideBar) {
            // Inside the bar, the text's right edge keeps 3 units from the bar's end.
            EXPECT_EQ(percentage->x() + percentage->width(), barEnd - 3);
            EXPECT_EQ(percentage->alignment(), Qt::AlignRight);
        } else {
            EXPECT_EQ(percentage->x(), barEnd);
        }
        const qsizetype plays = c.plays.wins.size() + c.plays.losses.size();
        EXPECT_EQ(text("content.wonStats.playsText"), QString::number(plays));
        EXPECT_EQ(text("content.winsText"), QString::number(c.plays.wins.size()));
        EXPECT_EQ(text("content.lossesText"), QString::number(c.plays.losses.size()));
    }
}

TEST_F(StatsPanelTest, OddsTextGoesInsideALongBarAndAfterAShortOne)
{
    // Freecell's odds are 50, Spider 1 Suit's 66, Klondike's 4.
    for (const char *code : {"klondikeDeal1", "freecell", "spider1Suit"}) {
        SCOPED_TRACE(code);
        panel->displayStats(QString::fromLatin1(code));
        const auto *bar = qobject_cast<AdvancedClip *>(item("content.wonStats.oddsPercentageBar"));
        const auto *odds = qobject_cast<TextField *>(item("content.wonStats.oddsPercentageText"));
        EXPECT_EQ(odds->text(), QString::number(bar->width()) + "%");
        // The text goes after the bar only if both fit into 100 units. For Spider 1 Suit's bar of
        // 66, a text wider than 34 moves inside; for Klondike's bar of 4 it would have to be wider
        // than 96.
        if (bar->width() + odds->width() > 100)
            EXPECT_EQ(odds->x(), bar->x() + bar->width() - odds->width() - 3);
        else
            EXPECT_EQ(odds->x(), bar->x() + bar->width());
    }
    // Checks the last game of the loop, so "spider1Suit" has to stay at the end of the list.
    EXPECT_EQ(width("content.wonStats.oddsPercentageBar"), 66);
}

struct RangeCase
{
    const char *name;
    Plays plays;
    const char *range;
    const char *low, *high, *average;
    // The x of the arrow's centre within its range clip. Score and moves run from 20 over 100
    // units, time from 0 over 152.
    qreal arrowMiddle;
};

TEST_F(StatsPanelTest, RangesShowLowHighAverageAndTheArrowAtTheAverage)
{
    // The arrow stands at start + span * (average - low) / (high - low). Scores 2, 4 and 12
    // average 6, so it is at 20 + 100 * 4 / 10 = 60. Moves 10 and 11 average 10.5, and the arrow
    // follows the rounded 11 to the far end at 120. When low equals high, or there are no values,
    // the fraction has no meaning and the arrow goes to mid-span: 70, or 76 for time.
    const RangeCase cases[] = {
        {"never played: dashes, arrow mid-span", {}, "score", "-", "-", "AVERAGE  -", 20 + 50},
        {"never played: the time span is 152 from 0", {}, "time", "-", "-", "AVERAGE  -", 76},
        {"scores 2, 4 and 12 over all plays", {{{5, 30, 2}}, {{5, 30, 4}, {5, 30, 12}}}, "score", "2", "12",
         "AVERAGE  6", 20 + 100 * 4.0 / 10},
        {"one win of 75 seconds", {{{5, 75, 9}}, {}}, "time", "01:15", "01:15", "AVERAGE  01:15", 76},
        {"times over wins only", {{{5, 60, 1}, {5, 180, 1}}, {{5, 999, 1}}}, "time", "01:00", "03:00",
         "AVERAGE  02:00", 76},
        {"moves over wins only, the average rounded half up", {{{10, 1, 1}, {11, 1, 1}}, {{99, 1, 1}}}, "moves", "10",
         "11", "AVERAGE  11", 20 + 100},
        {"played, never won: no moves range", {{}, {{40, 70, 3}}}, "moves", "-", "-", "AVERAGE  -", 70},
        {"played, never won: the score range still shows", {{}, {{40, 70, 3}}}, "score", "3", "3", "AVERAGE  3", 70},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        record(QStringLiteral("freecell"), c.plays);
        panel->displayStats(QStringLiteral("freecell"), false);
        const QString range = QStringLiteral("content.") + QString::fromLatin1(c.range);
        EXPECT_EQ(text(range + ".lowText"), QString::fromLatin1(c.low));
        EXPECT_EQ(text(range + ".highText"), QString::fromLatin1(c.high));
        EXPECT_EQ(text(range + ".averageText"), QString::fromLatin1(c.average));
        const auto *arrow = qobject_cast<AdvancedClip *>(item(range + ".arrow"));
        // An arrow's x is its left edge, so half its width is added. The tolerance of 0.5 leaves
        // room for a position rounded to a whole unit.
        EXPECT_NEAR(arrow->x() + arrow->width() / 2, c.arrowMiddle, 0.5);
    }
    // The captions do not depend on the plays, so they are read once from the last case still on
    // display.
    EXPECT_EQ(text("content.score.nameText"), QStringLiteral("SCORE"));
    EXPECT_EQ(text("content.time.nameText"), QStringLiteral("TIME (WINS)"));
    EXPECT_EQ(text("content.moves.nameText"), QStringLiteral("MOVES (WINS)"));
}

TEST_F(StatsPanelTest, TitleAndStartButtonFollowWhoAsks)
{
    panel->displayStats(QStringLiteral("klondikeDeal3"));
    EXPECT_EQ(text("gameNameText"), QStringLiteral("KLONDIKE (1 DECK, DEAL 3) - STATS"));
    EXPECT_TRUE(item("bottomBar.startButton")->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->currentGameName(), QStringLiteral("klondikeDeal3"));
    panel->displayStats(QStringLiteral("freecell"));
    EXPECT_EQ(text("gameNameText"), QStringLiteral("FREECELL - STATS")) << "no brackets without a nameInfo";

    // The same game as before, so the changed title and the hidden button come from the second
    // argument alone.
    panel->displayStats(QStringLiteral("freecell"), false);
    EXPECT_EQ(text("gameNameText"), QStringLiteral("STATS"));
    EXPECT_FALSE(item("bottomBar.startButton")->isVisibleTo(panel.get()));
}

TEST_F(StatsPanelTest, StartHidesWithoutPanelClosedAndCloseSendsIt)
{
    QSignalSpy started(panel.get(), &StatsPanel::startGame);
    QSignalSpy closed(panel.get(), &StatsPanel::panelClosed);
    panel->displayStats(QStringLiteral("freecell"));
    panel->setShown(true);
    // The button's signal is emitted directly, which runs the panel's handler without a scene or a
    // mouse event.
    emit qobject_cast<ButtonClip *>(item("bottomBar.startButton"))->clicked();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(closed.count(), 0) << "the main menu starts the game instead of popping a window";
    EXPECT_FALSE(panel->isVisible());

    // Start has hidden the panel, so it must be shown again for the close button's hiding to mean
    // anything.
    panel->setShown(true);
    emit qobject_cast<ButtonClip *>(item("bottomBar.closeButton"))->clicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(panel->isVisible());
    // One click sound for each of the two buttons, Start included.
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList({"ButtonClickSound", "ButtonClickSound"}));
}

TEST_F(StatsPanelTest, APlayInProgressCountsAsALossWhateverItsStatus)
{
    record(QStringLiteral("freecell"), {{{5, 30, 2}}, {{5, 30, 4}}});
    // value() hands out a pointer to the stored record, so this changes the very loss that
    // displayStats() then reads. One win and this loss make 1 of 2, or 50%.
    player->gameData.value(QStringLiteral("freecell"))->stats->lossesData.first()->status = PlayRecord::STATUS_IN_PROGRESS;
    panel->displayStats(QStringLiteral("freecell"), false);
    EXPECT_EQ(text("content.lossesText"), QStringLiteral("1"));
    EXPECT_EQ(text("content.wonStats.wonPercentageText"), QStringLiteral("50%"));
}

// Every bar of the statistics views has its caption on its row, ending before the bar starts.
TEST(StatsBarsTest, EveryBarSaysWhatItShows)
{
    // Declared before the views, so the styles are in place while the views are built and until
    // they are gone.
    StylesInstalled styles;
    const std::unique_ptr<AdvancedClip> views[] = {
        std::unique_ptr<AdvancedClip>(AdvancedClip::create<StatsBlockDisplay>()),
        std::unique_ptr<AdvancedClip>(AdvancedClip::create<AllStatsPanelDisplay>()),
    };
    for (const std::unique_ptr<AdvancedClip> &view : views) {
        QList<QGraphicsItem *> items = view->childItems();
        QList<const FilledBox *> bars;
        QList<const TextField *> captions;
        // Walks the whole item tree with a queue: an item is taken from the front and its children
        // are put at the back.
        while (!items.isEmpty()) {
            QGraphicsItem *item = items.takeFirst();
            items += item->childItems();
            const QGraphicsObject *object = item->toGraphicsObject();
            // Items that are not graphics objects give null here and are passed over by both
            // casts. Bars are known by their name's ending, captions by having no name, so a named
            // value field such as "lowText" cannot pass for a caption.
            if (const auto *bar = qobject_cast<const FilledBox *>(object); bar && bar->objectName().endsWith("Bar"))
                bars << bar;
            else if (const auto *text = qobject_cast<const TextField *>(object); text && text->objectName().isEmpty())
                captions << text;
        }
        // Without this check the loop below would pass for a view in which no bars were found.
        ASSERT_GE(bars.size(), 3);
        for (const FilledBox *bar : bars) {
            SCOPED_TRACE(bar->objectName().toStdString());
            // Bars and captions may have different parents, so both are mapped into the view's
            // coordinates before they are compared.
            const QRectF barAt = bar->mapRectToItem(view.get(), bar->boundingRect());
            // The nearest text to the bar's left on its row.
            QString caption;
            // The smallest gap so far. For a bar starting at 120, a text ending at 100 (gap 20)
            // wins over one ending at 60 (gap 60). Starting from the bar's own left leaves out
            // texts that end at or before the view's left edge.
            qreal nearest = barAt.left();
            for (const TextField *text : captions) {
                const QRectF textAt = text->mapRectToItem(view.get(), text->boundingRect());
                // A text is on the bar's row if its height covers the bar's vertical centre.
                if (textAt.top() <= barAt.center().y() && barAt.center().y() <= textAt.bottom()
                    && textAt.right() <= barAt.left() && barAt.left() - textAt.right() < nearest) {
                    nearest = barAt.left() - textAt.right();
                    caption = text->text();
                }
            }
            EXPECT_FALSE(caption.isEmpty()) << "no caption before the bar";
            // For this bar the exact wording is checked; the others just need some caption.
            if (bar->objectName() == QStringLiteral("winsLossesBar")) {
                EXPECT_EQ(caption, StatsBlockDisplay::WINS_LOSSES_CAPTION);
            }
        }
    }
}

} // namespace
