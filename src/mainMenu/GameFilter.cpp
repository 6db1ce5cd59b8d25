/*
 * Decides whether a game passes the chosen main filter and sub item. The constructor parses the
 * two texts once into a test, a comparison sign and a number, so that passes() only has to
 * dispatch on the test for each game. Numeric filters share withinBound(), while the others
 * compare texts or flags. A main filter text that is not in the table leaves the test at None,
 * which passes no game.
 */
#include "mainMenu/GameFilter.h"

#include "mainMenu/GameListEntry.h"

#include <algorithm>

// Built once and kept for the whole run, so references into it stay valid. ALL must stay first,
// because mainFilter() falls back on the first item.
const QList<GameFilter::MainFilter> &GameFilter::filterItems()
{
    static const QList<MainFilter> items{
        {ALL, {}},
        {DECKS, {STRIPPED, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {FAVOURITES, {FAVOURITES, NON_FAVOURITES}},
        {ODDS,
         {QStringLiteral("<10%"), QStringLiteral("<20%"), QStringLiteral("<30%"), QStringLiteral("<40%"),
          QStringLiteral("<50%"), QStringLiteral(">50%")}},
        {PLAYS, {QStringLiteral("0"), QStringLiteral("<10"), QStringLiteral("<100"), QStringLiteral(">100")}},
        {SKILL,
         {QStringLiteral("CHANCE ONLY"), QStringLiteral("MOSTLY CHANCE"), QStringLiteral("MODERATE"),
          QStringLiteral("MOSTLY SKILL"), QStringLiteral("DIFFICULT")}},
        {TIME, {QStringLiteral("QUICK"), QStringLiteral("MEDIUM"), QStringLiteral("LONG")}},
        {TYPE,
         {QStringLiteral("BAKER'S DOZEN"), QStringLiteral("BUILDER"), QStringLiteral("CANFIELD"), QStringLiteral("CASTLE"),
          QStringLiteral("ELIMINATOR"), QStringLiteral("FAERIE QUEEN"), QStringLiteral("FAN"),
          QStringLiteral("FORTY THIEVES"), QStringLiteral("FREECELL"), QStringLiteral("KLONDIKE"),
          QStringLiteral("PLANNER"), QStringLiteral("SCORER"), QStringLiteral("SPIDER"), QStringLiteral("WEAVER")}},
        {UNIQUE, {}},
        {WON,
         {QStringLiteral("0%"), QStringLiteral("<10%"), QStringLiteral("<50%"), QStringLiteral(">50%"),
          QStringLiteral("100%")}},
    };
    return items;
}

const GameFilter::MainFilter &GameFilter::mainFilter(const QString &name)
{
    const QList<MainFilter> &items = filterItems();
    const auto found = std::find_if(items.begin(), items.end(), [&name](const MainFilter &item) { return item.name == name; });
    return found != items.end() ? *found : items.first();
}

GameFilter::GameFilter(const QString &main, const QString &sub) : m_sub(sub)
{
    // Each name in filterItems() needs its pair here too, or choosing it leaves Test::None and an
    // empty list.
    static const QList<std::pair<QString, Test>> tests{
        {ALL, Test::All},     {DECKS, Test::Deck},   {FAVOURITES, Test::Favourites}, {ODDS, Test::Odds},
        {PLAYS, Test::Played}, {SKILL, Test::Skill}, {TIME, Test::Time},             {TYPE, Test::Type},
        {UNIQUE, Test::Unique}, {WON, Test::WonLost},
    };
    for (const auto &[name, test] : tests) {
        if (name == main) {
            m_test = test;
            break;
        }
    }
    // mainFilter() answers ALL for an unknown name, so the name is compared again before its sub
    // items count. ALL and UNIQUE have no sub items and are never listed, but their tests do not
    // ask for it.
    const MainFilter &filter = mainFilter(main);
    m_listed = filter.name == main && filter.subItems.contains(sub);

    // Takes the sub item apart: "<10%" becomes the sign '<' and the bound 10, while "3" keeps a
    // null sign and the bound 3.
    QString bound = sub;
    if (bound.startsWith(QLatin1Char('<')) || bound.startsWith(QLatin1Char('>'))) {
        m_comparison = bound.front();
        bound.remove(0, 1);
    }
    if (bound.endsWith(QLatin1Char('%')))
        bound.chop(1);
    // A text that is no number gives 0, which is why the numeric tests also look at m_listed.
    m_bound = bound.toInt();
}

bool GameFilter::passes(const GameListEntry &entry) const
{
    switch (m_test) {
    case Test::All:
        return true;
    case Test::Deck:
        return filterByDeck(entry);
    case Test::Favourites:
        return filterByFavourites(entry);
    case Test::Odds:
        return filterByOdds(entry);
    case Test::Played:
        return filterByPlayed(entry);
    case Test::Skill:
        return filterBySkill(entry);
    case Test::Time:
        return filterByTime(entry);
    case Test::Type:
        return filterByType(entry);
    case Test::Unique:
        return filterByUnique(entry);
    case Test::WonLost:
        return filterByWonLost(entry);
    case Test::None:
        break;
    }
    // Reached only for Test::None.
    return false;
}

// Both signs include the bound, so a value of 50 passes "<50%" as well as ">50%".
bool GameFilter::withinBound(int value) const
{
    if (!m_listed)
        return false;
    if (m_comparison == QLatin1Char('<'))
        return value <= m_bound;
    if (m_comparison == QLatin1Char('>'))
        return value >= m_bound;
    return value == m_bound;
}

bool GameFilter::filterByDeck(const GameListEntry &entry) const
{
    // STRIPPED has no number to compare, so it is handled before the bound; 0.5 is exact in
    // binary, so equality works.
    if (m_sub == STRIPPED)
        return entry.numberOfPacks == 0.5;
    return m_listed && entry.numberOfPacks == m_bound;
}

bool GameFilter::filterByFavourites(const GameListEntry &entry) const
{
    // A sub item that is neither of the two texts passes no game, whether it is a favourite or
    // not.
    return (m_sub == FAVOURITES && entry.favourite) || (m_sub == NON_FAVOURITES && !entry.favourite);
}

bool GameFilter::filterByOdds(const GameListEntry &entry) const
{
    return withinBound(entry.odds);
}

bool GameFilter::filterByPlayed(const GameListEntry &entry) const
{
    return withinBound(entry.plays);
}

bool GameFilter::filterBySkill(const GameListEntry &entry) const
{
    // The texts must be equal to the letter, including case, as for the time and type filters.
    return entry.skill == m_sub;
}

bool GameFilter::filterByTime(const GameListEntry &entry) const
{
    return entry.time == m_sub;
}

bool GameFilter::filterByType(const GameListEntry &entry) const
{
    return entry.type == m_sub;
}

bool GameFilter::filterByUnique(const GameListEntry &entry) const
{
    return entry.unique;
}

bool GameFilter::filterByWonLost(const GameListEntry &entry) const
{
    // A negative percentage is raised to 0, so such a game passes "0%", "<10%" and "<50%".
    return withinBound(std::max(entry.winPercentage, 0));
}
