/*
 * Times a linked list of pointers through one cycle: filled at the tail, split at a middle item,
 * and the split-off part walked and summed.
 */
#include "library/collections/ListHead.h"

#include <benchmark/benchmark.h>

// A deck's worth of cards through a pile: the engine's hottest list path.
static void BM_ListHeadFillSplitWalk(benchmark::State &state)
{
    std::vector<int> cards(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i] = static_cast<int>(i + 1);
    for (auto _ : state) {
        ListHead<int *> pile;
        for (int &card : cards)
            pile.addTail(&card);
        // With 52 cards this is index 26, the card holding 27.
        ListHead<int *> moved = pile.splitList(&cards[cards.size() / 2]);
        int sum = 0;
        for (auto node = moved.head(); node; node = node->next())
            sum += *node->item;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ListHeadFillSplitWalk)->Arg(52)->Arg(208);
