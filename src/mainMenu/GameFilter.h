#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class GameListEntry;

// Which games the list shows: one of the ten main filters and one of its sub
// items, as the two filter buttons read. The bounds of ODDS, PLAYS and WON
// include their value, and a game never played counts as 0 plays and 0 %.
class GameFilter
{
public:
    static inline const QString ALL = QStringLiteral("ALL");
    static inline const QString DECKS = QStringLiteral("DECKS");
    static inline const QString FAVOURITES = QStringLiteral("FAVOURITES");
    static inline const QString ODDS = QStringLiteral("ODDS");
    static inline const QString PLAYS = QStringLiteral("PLAYS");
    static inline const QString SKILL = QStringLiteral("SKILL");
    static inline const QString TIME = QStringLiteral("TIME");
    static inline const QString TYPE = QStringLiteral("TYPE");
    static inline const QString UNIQUE = QStringLiteral("UNIQUE");
    static inline const QString WON = QStringLiteral("WON");
    // The DECKS choice of the games played with a stripped pack.
    static inline const QString STRIPPED = QStringLiteral("STRIPPED");
    static inline const QString NON_FAVOURITES = QStringLiteral("NON FAVOURITES");

    struct MainFilter
    {
        QString name;
        QStringList subItems;
    };

    // The main filters with their sub items, in the order the drop-downs list them.
    static const QList<MainFilter> &filterItems();
    // The first main filter of that name; ALL for any other text.
    static const MainFilter &mainFilter(const QString &name);

    GameFilter(const QString &main, const QString &sub);

    bool passes(const GameListEntry &entry) const;

private:
    bool filterByDeck(const GameListEntry &entry) const;
    bool filterByFavourites(const GameListEntry &entry) const;
    bool filterByOdds(const GameListEntry &entry) const;
    bool filterByPlayed(const GameListEntry &entry) const;
    bool filterBySkill(const GameListEntry &entry) const;
    bool filterByTime(const GameListEntry &entry) const;
    bool filterByType(const GameListEntry &entry) const;
    bool filterByUnique(const GameListEntry &entry) const;
    bool filterByWonLost(const GameListEntry &entry) const;
    // The sub item's bound against a value: "<N" at most N, ">N" at least N, "N" exactly N.
    bool withinBound(int value) const;

    enum class Test { All, Deck, Favourites, Odds, Played, Skill, Time, Type, Unique, WonLost, None };

    Test m_test = Test::None;
    QString m_sub;
    // Whether the sub item is one of its main filter's; a stored text of any other kind passes nothing.
    bool m_listed = false;
    QChar m_comparison;
    int m_bound = 0;
};
