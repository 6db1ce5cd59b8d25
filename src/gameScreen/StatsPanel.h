#pragma once

#include "library/panels/Panel.h"

#include <QDomElement>

class GameRecord;
class StatsRangeDisplay;
class TextField;

// The current player's statistics of one game: odds, win percentage, plays,
// wins and losses, and the ranges of score over all plays and of time and
// moves over the won plays. It shows the figures of its last displayStats;
// every record counts, whatever its status, so a play in progress is a loss.
class StatsPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString START_GAME = QStringLiteral("startGame");

    explicit StatsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // Fills the panel for a catalogue game. With showGameName the title names
    // the game and the start button shows (the main menu); without, the title
    // is "STATS" and there is no start button (the game screen).
    void displayStats(const QString &gameName, bool showGameName = true);
    QString currentGameName() const { return _currentGameName; }

    // Fills a statistics block (a StatsBlockDisplay) for a catalogue entry and
    // the player's record of that game, or none when it was never played.
    static void fillStatsBlock(AdvancedClip *content, const QDomElement &entry, const GameRecord *record);

signals:
    void startGame();

private:
    static void updateRenderer(StatsRangeDisplay *range, const PlayRecords &first, const PlayRecords &second,
                               const QString &key);

    QString _currentGameName;
};
