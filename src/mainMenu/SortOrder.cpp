/*
 * Turns a sort key into a compare function and supplies those functions. The functions other than
 * sortByName() go through byValue(), which compares one value and leaves ties to sortByName(), so
 * games with equal values still have a fixed order.
 */
#include "mainMenu/SortOrder.h"

#include "mainMenu/GameListEntry.h"

#include <QList>

#include <utility>

namespace {

// Before, by a value of which the smaller comes first; equal values go by name.
template<typename Value>
bool byValue(const Value &a, const Value &b, const GameListEntry &first, const GameListEntry &second)
{
    // Equal values must not return true here: std::sort needs a strict order, in which no item
    // comes before itself.
    if (a != b)
        return a < b;
    return SortOrder::sortByName(first, second);
}

} // namespace

const QStringList &SortOrder::keys()
{
    static const QStringList keys{SORT_FAVOURITES, SORT_NAME,  SORT_NUMBER_OF_PACKS, SORT_TYPE, SORT_ODDS,
                                  SORT_WON,        SORT_PLAYS, SORT_TIME,            SORT_SKILL};
    return keys;
}

SortOrder::CompareFunction SortOrder::compareFunction(const QString &key)
{
    // Matched to keys() by position, so a new order needs its key and its function at the same
    // index in both lists.
    static const QList<CompareFunction> functions{sortByFavourites, sortByName,  sortByNumberOfPacks,
                                                  sortByType,       sortByOdds,  sortByWon,
                                                  sortByPlays,      sortByTime,  sortBySkill};
    const qsizetype index = keys().indexOf(key);
    // SortOrder::sort() calls its compare function without testing it, so a caller must handle the
    // null result first.
    return index < 0 ? nullptr : functions[index];
}

bool SortOrder::sortByName(const GameListEntry &a, const GameListEntry &b)
{
    if (const int names = a.name.compare(b.name))
        return names < 0;
    if (const int variants = a.nameInfo.compare(b.nameInfo))
        return variants < 0;
    // The catalogue never repeats a name with its variant; the code keeps the order total all the same.
    return a.nameCode < b.nameCode;
}

bool SortOrder::sortByFavourites(const GameListEntry &a, const GameListEntry &b)
{
    // False sorts before true, so the negation brings favourites to the front.
    return byValue(!a.favourite, !b.favourite, a, b);
}

bool SortOrder::sortByNumberOfPacks(const GameListEntry &a, const GameListEntry &b)
{
    return byValue(a.numberOfPacks, b.numberOfPacks, a, b);
}

bool SortOrder::sortByType(const GameListEntry &a, const GameListEntry &b)
{
    return byValue(a.type, b.type, a, b);
}

bool SortOrder::sortByOdds(const GameListEntry &a, const GameListEntry &b)
{
    // Negating turns the smaller-first rule round: 40 and 25 become -40 and -25, and 40 comes
    // first. The win percentage and plays orders do the same.
    return byValue(-a.odds, -b.odds, a, b);
}

bool SortOrder::sortByWon(const GameListEntry &a, const GameListEntry &b)
{
    // NOT_PLAYED is -1, below "0%".
    return byValue(-a.winPercentage, -b.winPercentage, a, b);
}

bool SortOrder::sortByPlays(const GameListEntry &a, const GameListEntry &b)
{
    return byValue(-a.plays, -b.plays, a, b);
}

bool SortOrder::sortByTime(const GameListEntry &a, const GameListEntry &b)
{
    return byValue(a.time, b.time, a, b);
}

bool SortOrder::sortBySkill(const GameListEntry &a, const GameListEntry &b)
{
    return byValue(a.skill, b.skill, a, b);
}
