/*
 * Works out the started and latest columns from the cards on the table at each call. No counters
 * are kept, so there is nothing to reset or wind back when a move is undone.
 */
#include "controllers/StarterColumns.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "controllers/StockRigging.h"

#include <algorithm>

namespace StarterColumns {

void dealFirstStarterFirst(LineOfCardPlaceholders *stock, int rank)
{
    StockRigging::putOnTop(stock, StockRigging::takeOut(stock, [rank](const Card *card) { return card->number == rank; }, 1));
}

int startedColumns(const LineOfCardPlaceholders *columns)
{
    int started = 0;
    while (started < columns->numberOfPlaceholders && !columns->getPlaceholder(started).isEmpty())
        ++started;
    return started;
}

int latestColumn(const LineOfCardPlaceholders *columns)
{
    // Three started columns give 2; with none started the result is held at 0 instead of -1.
    return std::max(0, startedColumns(columns) - 1);
}

std::vector<Card *> dealingOrder(const LineOfCardPlaceholders *stock)
{
    std::vector<Card *> order = stock->getPlaceholder(0).toVector();
    // The pile's list ends with its top card, so reversing it puts the next card to deal first.
    std::reverse(order.begin(), order.end());
    return order;
}

int latestStarterColumn(const std::vector<Card *> &dealingOrder, const LineOfCardPlaceholders *columns, int rank)
{
    // Goes from the card dealt last towards the first, so the first match is the latest starter.
    for (auto card = dealingOrder.rbegin(); card != dealingOrder.rend(); ++card) {
        if ((*card)->number == rank && (*card)->placeholders == columns)
            return (*card)->currentPlaceholderNumber;
    }
    return 0;
}

} // namespace StarterColumns
