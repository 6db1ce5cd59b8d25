#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class GameListEntry;

// The game list's nine orders. Each compare function says whether one game
// comes before another in the ascending order, deciding by its own value and
// then by name and variant, so no two catalogue games ever tie; descending is
// the exact reverse of ascending.
class SortOrder
{
public:
    static inline const QString SORT_FAVOURITES = QStringLiteral("sortFavourites");
    static inline const QString SORT_NAME = QStringLiteral("sortName");
    static inline const QString SORT_NUMBER_OF_PACKS = QStringLiteral("sortNumberOfPacks");
    static inline const QString SORT_TYPE = QStringLiteral("sortType");
    static inline const QString SORT_ODDS = QStringLiteral("sortOdds");
    static inline const QString SORT_WON = QStringLiteral("sortWon");
    static inline const QString SORT_PLAYS = QStringLiteral("sortPlays");
    static inline const QString SORT_TIME = QStringLiteral("sortTime");
    static inline const QString SORT_SKILL = QStringLiteral("sortSkill");

    using CompareFunction = bool (*)(const GameListEntry &, const GameListEntry &);

    SortOrder() = delete;

    // The nine keys, in the order of their column headers.
    static const QStringList &keys();
    // The compare function of a key; none for any other text.
    static CompareFunction compareFunction(const QString &key);

    // Favourites first.
    static bool sortByFavourites(const GameListEntry &a, const GameListEntry &b);
    // Name A to Z by code units, then the variant text, an empty one first.
    static bool sortByName(const GameListEntry &a, const GameListEntry &b);
    // Half a pack, then 1 to 4 packs.
    static bool sortByNumberOfPacks(const GameListEntry &a, const GameListEntry &b);
    static bool sortByType(const GameListEntry &a, const GameListEntry &b);
    // Highest odds first.
    static bool sortByOdds(const GameListEntry &a, const GameListEntry &b);
    // Highest win percentage first, games never played after "0%".
    static bool sortByWon(const GameListEntry &a, const GameListEntry &b);
    // Most plays first, games never played last.
    static bool sortByPlays(const GameListEntry &a, const GameListEntry &b);
    static bool sortByTime(const GameListEntry &a, const GameListEntry &b);
    static bool sortBySkill(const GameListEntry &a, const GameListEntry &b);

    // Orders items by the entries they carry.
    template<typename Item, typename EntryOf>
    static void sort(std::vector<Item> &items, CompareFunction compare, bool ascending, EntryOf entryOf)
    {
        std::sort(items.begin(), items.end(),
                  [&](const Item &a, const Item &b) { return compare(entryOf(a), entryOf(b)); });
        if (!ascending)
            std::reverse(items.begin(), items.end());
    }
};
