#pragma once

#include <QList>

class PlaceholdersArray;

// The base rank of the foundations, where a game starts them at a dealt or a
// chosen card instead of the ace: every foundation then takes that rank when
// empty and shows it on its slot.
namespace FoundationBaseRank {

// Only the foundations change; numbersArray stays as it is.
void relabel(PlaceholdersArray *foundations, int rank);

// The same, and numbersArray (the order the foundations fill in, which the win
// test and the automatic moves read) becomes the 13 ranks from rank upwards.
void relabelWithRotation(PlaceholdersArray *foundations, int rank, QList<int> &numbersArray);

// The 13 ranks from rank upwards, 13 followed by 1: 11 gives 11, 12, 13, 1, ..., 10.
QList<int> ranksFrom(int rank);

// The rank just below, a king below an ace: what an empty column takes where
// the columns are built down towards the base rank.
int rankBelow(int rank);

} // namespace FoundationBaseRank
