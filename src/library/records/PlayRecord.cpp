/*
 * Looks up a play's counters by exact, case-sensitive key, widening int to double.
 */
#include "library/records/PlayRecord.h"

double PlayRecord::value(const QString &key) const
{
    if (key == QLatin1String("moves"))
        return moves;
    if (key == QLatin1String("time"))
        return time;
    if (key == QLatin1String("score"))
        return score;
    return 0;
}
