/*
 * Relabels the foundations for a game that starts from a given rank, and works out ranks that wrap
 * at the king.
 */
#include "controllers/FoundationBaseRank.h"

#include "cardLibrary/PlaceholdersArray.h"

namespace FoundationBaseRank {

void relabel(PlaceholdersArray *foundations, int rank)
{
    foundations->updatePlaceholderCardNumbers(rank);
}

void relabelWithRotation(PlaceholdersArray *foundations, int rank, QList<int> &numbersArray)
{
    relabel(foundations, rank);
    numbersArray = ranksFrom(rank);
}

QList<int> ranksFrom(int rank)
{
    QList<int> ranks;
    // Taking 1 off first lets the remainder wrap: from rank 13, step 1 gives 13 % 13 + 1 = 1.
    for (int step = 0; step < 13; ++step)
        ranks.append((rank - 1 + step) % 13 + 1);
    return ranks;
}

int rankBelow(int rank)
{
    return rank == 1 ? 13 : rank - 1;
}

} // namespace FoundationBaseRank
