#pragma once

#include <QtGlobal>

class PlaceholdersArray;

// Two rows of piles fanned down, one above the other, that share the table's
// height: the upper row keeps its place and gets the upper half of the height
// below it (at most 350 units), the lower row stands 10 units below that half
// and reaches down to the game screen's bottom bar. Made again at every resize,
// with the piles of both rows laid out for their new heights.
namespace StackedRows {

// The rows are the group's first two lines; a table not laid out yet is left alone.
void fitToHeight(PlaceholdersArray *rows, qreal stageHeight);

} // namespace StackedRows
