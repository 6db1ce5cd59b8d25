#pragma once

#include <QDomElement>
#include <QString>

class GameRecord;

// What the game list knows of one game: the catalogue's facts in the letter
// case its row shows them, and the current player's figures, refreshed with
// the row's statistics. The list's filters, sorts and search read this, never
// the row's look.
class GameListEntry
{
public:
    // The win percentage of a game never played, shown as "-".
    static constexpr int NOT_PLAYED = -1;

    GameListEntry() = default;
    explicit GameListEntry(const QDomElement &game);

    // The player's figures from their record of the game: without a record
    // it was never played and the favourite mark stays as it is.
    void setFigures(const GameRecord *record);
    // Between a change of player and the next set-up: no win percentage.
    void clearWinPercentage() { winPercentage = NOT_PLAYED; }

    // NOT_PLAYED without plays, 0 without wins, else the nearest whole percent, halves up.
    static int percentageOf(int wins, int plays);
    // "-", "0%", "33%".
    static QString percentageText(int percentage);

    QString nameCode;
    QString name;
    // "(" + the variant + ")", or empty.
    QString nameInfo;
    // 0.5 for a stripped pack, else 1 to 4.
    double numberOfPacks = 1;
    QString type;
    QString time;
    QString skill;
    int odds = 0;
    bool unique = false;

    bool favourite = false;
    int winPercentage = NOT_PLAYED;
    int plays = 0;
};
