#pragma once

#include "GameStats.h"

#include <memory>

// A player's record of one game, kept under its nameCode.
class GameRecord
{
public:
    GameRecord() = default;
    GameRecord(const GameRecord &) = delete;
    GameRecord &operator=(const GameRecord &) = delete;

    std::shared_ptr<GameStats> stats = std::make_shared<GameStats>();
    bool isFavourite = false;
    // isFavourite changed since the last upload attempt.
    bool isFavouriteChanged = false;
};
