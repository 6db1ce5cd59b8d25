/*
 * Adds up a player's wins, losses and games from the stored records, walking the catalogue rather
 * than the records.
 */
#include "mainMenu/PlayTotals.h"

#include "controllers/Config.h"
#include "library/records/PlayerRecord.h"

PlayTotals PlayTotals::of(const PlayerRecord *player)
{
    PlayTotals totals;
    if (!player)
        return totals;
    for (int i = 0; i < Config::numberOfGames(); ++i) {
        const std::shared_ptr<GameRecord> record =
            player->gameData.value(Config::text(Config::gameAt(i), Config::NAME_CODE));
        if (!record)
            continue;
        const int wins = int(record->stats->winsData.size());
        const int plays = wins + int(record->stats->lossesData.size());
        totals.wins += wins;
        totals.plays += plays;
        // The comparison adds 1 or 0: 3 wins and 2 losses add 5 plays but one game played.
        totals.gamesWon += wins > 0;
        totals.gamesPlayed += plays > 0;
    }
    return totals;
}
