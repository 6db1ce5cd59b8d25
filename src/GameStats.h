#pragma once

#include "PlayRecord.h"

// The plays of one game: won plays and all the others.
class GameStats
{
public:
    GameStats() = default;
    GameStats(const GameStats &) = delete;
    GameStats &operator=(const GameStats &) = delete;

    PlayRecords winsData;
    PlayRecords lossesData;
};
