#include "LocalStore.h"
#include "PasswordHash.h"
#include "StoreDocument.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A device after long play: five players, each with forty plays of twenty games.
void fillStore(SharedObject &store)
{
    for (int p = 0; p < 5; ++p) {
        auto player = std::make_shared<PlayerRecord>(QStringLiteral("player%1").arg(p));
        for (int g = 0; g < 20; ++g) {
            auto record = std::make_shared<GameRecord>();
            for (int i = 0; i < 40; ++i)
                record->stats->winsData << std::make_shared<PlayRecord>(90, 300, 52, PlayRecord::STATUS_ON_SERVER);
            player->gameData.insert(QStringLiteral("game%1").arg(g), record);
        }
        store.addPlayer(player);
    }
    store.setCurrentPlayer(store.players()[0]);
}

// What the end of a play costs the interface thread: the whole store written at once.
void BM_WriteAtAPlaysEnd(benchmark::State &state)
{
    QTemporaryDir folder;
    LocalStore store(SharedObject::STORE_NAME, folder.path());
    store.open();
    fillStore(store);
    const std::shared_ptr<PlayRecord> play = store.players()[0]->gameData.first()->stats->winsData.first();
    bool won = false;
    for (auto _ : state) {
        // A status that changed, so that each write has something new to write.
        won = !won;
        play->status = won ? PlayRecord::STATUS_NOT_UPLOADED : PlayRecord::STATUS_ON_SERVER;
        benchmark::DoNotOptimize(store.flush());
    }
    state.counters["bytes"] = double(StoreDocument::write(store).size());
}
BENCHMARK(BM_WriteAtAPlaysEnd)->Unit(benchmark::kMillisecond);

// Its peer: the same store only turned into its text, no file written.
void BM_StoreAsText(benchmark::State &state)
{
    SharedObject store;
    fillStore(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreDocument::write(store));
}
BENCHMARK(BM_StoreAsText)->Unit(benchmark::kMillisecond);

// One password hash, made on a worker thread: the program's rounds beside the earlier version's 100,000.
void BM_PasswordHash(benchmark::State &state)
{
    PasswordHash::setRoundsForTests(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::make(QStringLiteral("Secret123")));
    PasswordHash::setRoundsForTests(PasswordHash::ROUNDS);
}
BENCHMARK(BM_PasswordHash)->Arg(100000)->Arg(PasswordHash::ROUNDS)->Unit(benchmark::kMillisecond);

} // namespace
