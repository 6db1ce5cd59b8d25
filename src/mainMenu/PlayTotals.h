#pragma once

class PlayerRecord;

// A player's counts over the catalogue's games, every play whatever its
// status; records kept under codes the catalogue lacks do not count.
class PlayTotals
{
public:
    // All zero without a player.
    static PlayTotals of(const PlayerRecord *player);

    int plays = 0;
    int wins = 0;
    int losses() const { return plays - wins; }
    // Games with at least one play, and with at least one win.
    int gamesPlayed = 0;
    int gamesWon = 0;
};
