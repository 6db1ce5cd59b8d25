/*
 * Shows a player's figures for one game. displayStats looks up the stored record and the catalogue
 * entry, sets the title and start button, and hands the block to fillStatsBlock, which is static
 * and keeps no state, so other windows can fill their own block with it. updateRenderer then does
 * one range at a time, its texts and its arrow. Nothing follows later changes of the record:
 * displayStats must be called again to show them.
 */
#include "gameScreen/StatsPanel.h"

#include "controllers/Config.h"
#include "gameScreen/StatsBlockDisplay.h"
#include "gameScreen/StatsPanelDisplay.h"
#include "gameScreen/StatsRangeDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/records/GameRecord.h"

#include <cmath>

StatsPanel::StatsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<StatsPanelDisplay>());
    wireButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("bottomBar.startButton")), [this] {
        playButtonSound();
        // Closed before the signal goes out, so the listeners find the panel already hidden.
        setShown(false);
        emit startGame();
    });
    wireCloseButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("bottomBar.closeButton")));
}

void StatsPanel::displayStats(const QString &gameName, bool showGameName)
{
    _currentGameName = gameName;
    const GameData *gameData = sharedObjectGameData();
    // Null when the player has no game data or no record of this game; the block then shows zeros
    // and dashes. The shared pointer keeps the record alive while the block is filled.
    const std::shared_ptr<GameRecord> record = gameData ? gameData->value(gameName) : nullptr;
    const QDomElement entry = Config::gameByCode(gameName);

    auto *title = panelMiddle()->childAs<TextField>(QStringLiteral("gameNameText"));
    title->setText(showGameName ? Config::fullName(entry).toUpper() + QStringLiteral(" - STATS") : QStringLiteral("STATS"));
    panelMiddle()->child(QStringLiteral("bottomBar.startButton"))->setVisible(showGameName);

    fillStatsBlock(panelMiddle()->childAs<AdvancedClip>(QStringLiteral("content")), entry, record.get());
}

void StatsPanel::fillStatsBlock(AdvancedClip *content, const QDomElement &entry, const GameRecord *record)
{
    // Stands in for both lists when there is no record; static, so the references below stay
    // valid.
    static const PlayRecords none;
    const PlayRecords &wins = record ? record->stats->winsData : none;
    const PlayRecords &losses = record ? record->stats->lossesData : none;
    const int plays = static_cast<int>(wins.size() + losses.size());

    fillOddsAndWinRate(content->childAs<AdvancedClip>(QStringLiteral("wonStats")), Config::odds(entry), wins.size(),
                       plays);
    content->childAs<TextField>(QStringLiteral("winsText"))->setText(QString::number(wins.size()));
    content->childAs<TextField>(QStringLiteral("lossesText"))->setText(QString::number(losses.size()));
    // Takes over the width of the win percentage bar, so fillOddsAndWinRate has to run first. One
    // win in four plays makes both bars 25 units wide.
    content->childAs<AdvancedClip>(QStringLiteral("winsLossesBar"))
        ->setWidth(content->childAs<AdvancedClip>(QStringLiteral("wonStats.wonPercentageBar"))->width());

    // Score covers wins and losses; time and moves get an empty second list, so lost plays do not
    // count there.
    updateRenderer(content->childAs<StatsRangeDisplay>(QStringLiteral("score")), wins, losses, QStringLiteral("score"));
    updateRenderer(content->childAs<StatsRangeDisplay>(QStringLiteral("time")), wins, {}, QStringLiteral("time"));
    updateRenderer(content->childAs<StatsRangeDisplay>(QStringLiteral("moves")), wins, {}, QStringLiteral("moves"));
}

void StatsPanel::updateRenderer(StatsRangeDisplay *range, const PlayRecords &first, const PlayRecords &second,
                                const QString &key)
{
    auto *lowText = range->childAs<TextField>(QStringLiteral("lowText"));
    auto *highText = range->childAs<TextField>(QStringLiteral("highText"));
    auto *averageText = range->childAs<TextField>(QStringLiteral("averageText"));
    auto *arrow = range->childAs<AdvancedClip>(QStringLiteral("arrow"));

    double low = 0;
    double high = 0;
    double average = 0;
    // With no plays the three numbers stay 0, which also sends the arrow to the middle below.
    if (first.isEmpty() && second.isEmpty()) {
        lowText->setText(QStringLiteral("-"));
        highText->setText(QStringLiteral("-"));
        averageText->setText(QStringLiteral("AVERAGE  -"));
    } else {
        const PlayRecords all = first + second;
        low = getMin(all, key);
        high = getMax(all, key);
        // The lowest and highest come from the joined list, but the average takes the two lists
        // apart.
        average = getAverage(first, second, key);
        const auto shown = [&key](double value) {
            // Times are cut to a whole number before they are formatted; the other values are
            // shown as they are.
            return key == QLatin1String("time") ? formatTime(static_cast<qint64>(value)) : QString::number(value);
        };
        lowText->setText(shown(low));
        highText->setText(shown(high));
        averageText->setText(QStringLiteral("AVERAGE  ") + shown(average));
    }

    // Equal ends, as after a single play, would divide by zero, so the arrow goes to the middle.
    // Otherwise the average sets its share of the track: with origin 20, span 100, low 10, high 50
    // and average 20, the arrow's centre lies at 20 + 100 * 10 / 40 = 45. Half the arrow's width
    // is taken off because x is its left edge.
    if (low == high)
        arrow->setX(range->origin() + std::floor(range->span() / 2 - arrow->width() / 2));
    else
        arrow->setX(range->origin() + range->span() * (average - low) / (high - low) - arrow->width() / 2);
}
