#pragma once

#include "controllers/Config.h"
#include "library/records/GameRecord.h"
#include "mainMenu/GameListEntry.h"

#include <memory>

// A game's record with so many won and lost plays.
inline std::shared_ptr<GameRecord> recordWith(int wins, int losses, bool favourite = false)
{
    auto record = std::make_shared<GameRecord>();
    for (int i = 0; i < wins; ++i)
        record->stats->winsData << std::make_shared<PlayRecord>();
    for (int i = 0; i < losses; ++i)
        record->stats->lossesData << std::make_shared<PlayRecord>();
    record->isFavourite = favourite;
    return record;
}

// The list's entry of a catalogue game with the player's record of it, or none.
inline GameListEntry entryOf(const QString &nameCode, const std::shared_ptr<GameRecord> &record = nullptr)
{
    GameListEntry entry(Config::gameByCode(nameCode));
    entry.setFigures(record.get());
    return entry;
}
