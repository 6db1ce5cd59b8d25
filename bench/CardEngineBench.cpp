/*
 * Times the card engine in two ways: building and dealing a table, and walking a long undo history
 * back and forth. A table goes through setup() and then dealCards(), with the constructor's flag
 * choosing where the dealt cards land. The undo benchmark keeps them on the stock, because it
 * makes its history by clicking through that stock.
 */
#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A table of `packs` packs: a stock, a waste, columns and foundations; the deal
// puts every card round the columns, or leaves them all on the stock.
class BenchTable : public CardEngine
{
public:
    BenchTable(int packs, bool dealToColumns) : m_dealToColumns(dealToColumns) { numberOfPacks = packs; }

    void clickStock() { cardsOnTurnoverPileMouseUp(); }
    void redeal()
    {
        numberOfRedeals = 0;
        // The tail is read again after each removal, so the loop ends once the waste is empty.
        for (Card *card = discardPile->getPlaceholder(0).tailItem(); card; card = discardPile->getPlaceholder(0).tailItem()) {
            discardPile->removeCardFromCurrentPosition(card);
            turnoverPile->addCard(card, 0, true, -1, false, false);
        }
    }
    bool stockEmpty() const { return turnoverPile->getPlaceholder(0).isEmpty(); }

protected:
    void setupSubclass() override
    {
        using Line = LineOfCardPlaceholders;
        addTurnoverPile(12, 12);
        addDiscardPile(93, 12);
        addColumns(0, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 3, 13, Line::FLIP_OVER_ALL_CARDS, 12, 130);
        addFinalSlots(200, 12, 3, Line::HORIZONTAL);
    }
    void addCardStart(int index, Card *card) override
    {
        if (m_dealToColumns)
            CardEngine::addCardStart(index, card);
        else
            addCardToTurnoverPile(card);
    }

private:
    bool m_dealToColumns;
};

void BM_SetupAndDeal(benchmark::State &state)
{
    const int packs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto table = std::make_unique<BenchTable>(packs, true);
        table->setup();
        table->dealCards();
        benchmark::DoNotOptimize(table->score);
        // The table is destroyed while the clock is stopped; left to the end of the scope, its
        // teardown would be timed.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(52 * packs) + " cards");
}
BENCHMARK(BM_SetupAndDeal)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedo500Steps(benchmark::State &state)
{
    BenchTable table(4, false);
    table.setup();
    table.dealCards();
    table.maxRedeals = -1;
    for (int step = 0; step < 500; ++step) {
        // Four packs hold 208 cards, too few for 500 clicks without refilling the stock.
        if (table.stockEmpty())
            table.redeal();
        table.clickStock();
    }
    for (auto _ : state) {
        // With 3 entries, undoing stops at -1 and redoing at 2, the last index, so the next
        // iteration again has the whole history to undo.
        while (table.undoNumber >= 0)
            table.undo();
        while (table.undoNumber + 1 < table.undoArray.length())
            table.redo();
    }
    state.SetLabel(std::to_string(table.undoArray.length()) + " steps undone and redone");
}
BENCHMARK(BM_UndoAndRedo500Steps)->Unit(benchmark::kMillisecond);

} // namespace
