#pragma once

#include "library/records/PlayRecord.h"

// The plays of one game: won plays and all the others.
class GameStats
{
public:
    GameStats() = default;
    GameStats &operator=(const GameStats &) = delete;

    // Plays of its own with the same values, as a snapshot of the store holds them.
    std::shared_ptr<GameStats> copy() const
    {
        std::shared_ptr<GameStats> copied(new GameStats(*this));
        for (PlayRecords *plays : {&copied->winsData, &copied->lossesData}) {
            for (std::shared_ptr<PlayRecord> &play : *plays)
                play = play->copy();
        }
        return copied;
    }

    PlayRecords winsData;
    PlayRecords lossesData;

private:
    // Every field, the plays shared; only copy() copies.
    GameStats(const GameStats &) = default;
};
