#include "store/LocalStore.h"
#include "store/PasswordHash.h"
#include "store/StoreDocument.h"
#include "WindowBench.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using WindowBench::fillStore;

// The end of a play: what it costs the interface thread (the store handed to
// its writer) and, with the argument 1, the whole write, up to the file on the device.
void BM_WriteAtAPlaysEnd(benchmark::State &state)
{
    const bool wholeWrite = state.range(0) == 1;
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
        if (wholeWrite)
            store.waitForWrites();
    }
    state.counters["bytes"] = double(StoreDocument::write(store).size());
}
BENCHMARK(BM_WriteAtAPlaysEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
