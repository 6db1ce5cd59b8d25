/*
 * Reads a game's catalogue element once into the values a list row is filtered, sorted and
 * searched by. setFigures adds the player's side later and may run again; it overwrites plays and
 * the percentage with what the sizes of the win and loss lists give.
 */
#include "mainMenu/GameListEntry.h"

#include "controllers/Config.h"
#include "library/records/GameRecord.h"

#include <cmath>

GameListEntry::GameListEntry(const QDomElement &game)
    : nameCode(Config::text(game, Config::NAME_CODE)),
      name(Config::text(game, Config::NAME).toUpper()),
      numberOfPacks(Config::isStrippedPack(game) ? 0.5 : Config::text(game, Config::NUMBER_OF_PACKS).toDouble()),
      type(Config::text(game, Config::TYPE).toUpper()),
      time(Config::text(game, Config::TIME).toUpper()),
      skill(Config::text(game, Config::SKILL).toUpper()),
      odds(Config::odds(game)),
      unique(Config::isTrue(game, Config::UNIQUE))
{
    if (Config::hasChild(game, Config::NAME_INFO))
        nameInfo = QLatin1Char('(') + Config::text(game, Config::NAME_INFO).toUpper() + QLatin1Char(')');
}

void GameListEntry::setFigures(const GameRecord *record)
{
    int wins = 0;
    plays = 0;
    if (record) {
        wins = int(record->stats->winsData.size());
        plays = wins + int(record->stats->lossesData.size());
        favourite = record->isFavourite;
    }
    winPercentage = percentageOf(wins, plays);
}

int GameListEntry::percentageOf(int wins, int plays)
{
    // Tested before the division, which would otherwise divide by zero.
    if (plays == 0)
        return NOT_PLAYED;
    if (wins == 0)
        return 0;
    // 1 win in 3 plays gives 33.8 before the floor, so 33; 1 in 8 gives 13.0, so 13.
    return int(std::floor(100.0 * wins / plays + 0.5));
}

QString GameListEntry::percentageText(int percentage)
{
    return percentage == NOT_PLAYED ? QStringLiteral("-") : QString::number(percentage) + QLatin1Char('%');
}
