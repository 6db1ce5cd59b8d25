#include "controllers/StarterColumns.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "controllers/StockRigging.h"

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
    if (const int started = startedColumns(columns); started > 0)
        return started - 1;
    // A starter's column is emptied only by moving its run onto another starter, so some column holds cards.
    int last = columns->numberOfPlaceholders - 1;
    while (last > 0 && columns->getPlaceholder(last).isEmpty())
        --last;
    return last;
}

} // namespace StarterColumns
