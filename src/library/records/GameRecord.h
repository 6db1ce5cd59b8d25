#pragma once

#include "library/records/GameStats.h"

#include <memory>

// A player's record of one game, kept under its nameCode.
class GameRecord
{
public:
    GameRecord() = default;
    GameRecord &operator=(const GameRecord &) = delete;

    // A record of its own with the same values, as a snapshot of the store holds it.
    std::shared_ptr<GameRecord> copy() const
    {
        std::shared_ptr<GameRecord> copied(new GameRecord(*this));
        copied->stats = stats->copy();
        return copied;
    }

    std::shared_ptr<GameStats> stats = std::make_shared<GameStats>();
    bool isFavourite = false;
    // isFavourite changed since the last upload attempt.
    bool isFavouriteChanged = false;

private:
    // Every field, the plays shared; only copy() copies.
    GameRecord(const GameRecord &) = default;
};
