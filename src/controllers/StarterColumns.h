#pragma once

#include <vector>

class Card;
class LineOfCardPlaceholders;

// The columns of the games whose stock is turned one card at a time, each card
// dealt by its rank: a starter (a king, a queen) opens the first empty column,
// and most other cards fall on the column of the latest starter. The first
// starter of the deck is dealt first, so that column 0 is open from the start.
namespace StarterColumns {

// Called from randomizeCardOrder after the table's own: the first card of the
// rank met from the stock's top down is lifted out and put back on top.
void dealFirstStarterFirst(LineOfCardPlaceholders *stock, int rank);

// The columns from column 0 that hold cards, up to the first empty one; so
// also the column the next starter opens.
int startedColumns(const LineOfCardPlaceholders *columns);

// The column that takes every card not sent elsewhere in a game whose
// starters never leave their columns: the one left of the first empty column.
int latestColumn(const LineOfCardPlaceholders *columns);

// The stock's cards from its top down: the order a stock that is only ever
// dealt from its top, and given back to by undo, deals them in.
std::vector<Card *> dealingOrder(const LineOfCardPlaceholders *stock);

// Where the starter of that rank dealt last among those on the columns now lies,
// in a game whose starters may move to other columns and leave theirs empty.
int latestStarterColumn(const std::vector<Card *> &dealingOrder, const LineOfCardPlaceholders *columns, int rank);

} // namespace StarterColumns
