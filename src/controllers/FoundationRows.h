#pragma once

#include <QList>

class PlaceholdersArray;

// Foundations laid out in rows of equal length whose rows end at different
// sizes, as where one row is built up and the other down from neighbouring ranks.
namespace FoundationRows {

// Whether every foundation of row r (lines r × perRow onwards) holds sizes[r] cards.
bool complete(const PlaceholdersArray *foundations, int perRow, const QList<int> &sizes);

} // namespace FoundationRows
