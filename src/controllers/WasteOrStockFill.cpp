#include "controllers/WasteOrStockFill.h"

#include "controllers/EmptyColumnFill.h"

namespace WasteOrStockFill {

int fillEmptyPiles(const std::vector<LineOfCardPlaceholders *> &targets, LineOfCardPlaceholders *waste,
                   LineOfCardPlaceholders *stock, const std::function<void(Card *)> &bringToFront)
{
    // The waste serves the first empty piles in order; the stock those left.
    int filled = 0;
    for (LineOfCardPlaceholders *source : {waste, stock}) {
        for (LineOfCardPlaceholders *line : targets) {
            if (source)
                filled += EmptyColumnFill::fill(line, EmptyColumnFill::topCardOf(source), bringToFront);
        }
    }
    return filled;
}

} // namespace WasteOrStockFill
