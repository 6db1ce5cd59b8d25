/*
 * Turns a foundation's next rank into its caption and folds ranks that overstep.
 */
#include "controllers/NextRankText.h"

namespace NextRankText {

QString of(int rank)
{
    switch (rank) {
    case 1:
        return QStringLiteral("Next - A");
    case 11:
        return QStringLiteral("Next - J");
    case 12:
        return QStringLiteral("Next - Q");
    case 13:
        return QStringLiteral("Next - K");
    default:
        return QStringLiteral("Next - ") + QString::number(rank);
    }
}

int wrapped(int rank)
{
    // Folds once, which suits ranks from -12 to 26: 14 becomes 1 and 0 becomes 13.
    if (rank > 13)
        return rank - 13;
    if (rank < 1)
        return rank + 13;
    return rank;
}

} // namespace NextRankText
