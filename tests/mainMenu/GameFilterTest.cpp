/*
 * Checks which games pass each filter of the main menu and that the offered choices fit the
 * catalogue. A GameFilter is made from two texts, a main filter and a sub item, and passes()
 * judges one GameListEntry by its catalogue facts, such as packs, odds or type, or by the player's
 * figures, such as plays or the favourite mark. The fixture's tests use a fixed list of entries,
 * while the catalogue tests go through Config's games and the filters' own lists of choices.
 * Figures reach an entry through setFigures(), which is called again after a record has changed.
 */
#include "support/GameRecords.h"

#include "controllers/Config.h"
#include "mainMenu/GameFilter.h"
#include "mainMenu/GameListEntry.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Eight games whose facts and figures sit on the filters' edges.
class GameFilterTest : public ::testing::Test
{
protected:
    // Which of the fixture's games pass, in fixture order.
    QStringList passing(const QString &main, const QString &sub) const
    {
        // One filter is asked about each entry in turn, so the result keeps the order of entries
        // and can be compared as a list.
        const GameFilter filter(main, sub);
        QStringList codes;
        for (const GameListEntry &entry : entries) {
            if (filter.passes(entry))
                codes << entry.nameCode;
        }
        return codes;
    }

    // The figures given are wins, losses and the favourite mark. bowling with 1 win and 9 losses
    // has 10 plays at 10 %, which puts it on the bound of both "<10" and "<10%". The order
    // matters, because the expected lists are written in it.
    const QList<GameListEntry> entries{
        entryOf(QStringLiteral("amazons"), recordWith(0, 0, true)),     // odds 30, half a pack, a favourite never played
        entryOf(QStringLiteral("bowling"), recordWith(1, 9)),           // odds 10, half a pack, 10 plays at 10 %
        entryOf(QStringLiteral("klondikeThreeDecks"), recordWith(50, 50)), // odds 25, 100 plays at 50 %
        entryOf(QStringLiteral("klondikeFourDecks"), recordWith(0, 101, true)), // odds 50, 101 plays at 0 %
        entryOf(QStringLiteral("blindPatience")),                       // odds 2, no record, no `unique`
        entryOf(QStringLiteral("westcliff"), recordWith(9, 0)),         // odds 90, 9 plays at 100 %
        entryOf(QStringLiteral("kingAlbert"), recordWith(1, 2)),        // odds 10, 3 plays at 33 %
        entryOf(QStringLiteral("thirteens"), recordWith(1, 1)),         // odds 83, 2 plays at 50 %
    };
};

TEST_F(GameFilterTest, EveryMainFilterAndSubItemPassesItsGames)
{
    // As the bounds are inclusive, a game may pass two opposite choices: klondikeThreeDecks with
    // its 100 plays is listed under both "<100" and ">100".
    const struct
    {
        const char *main;
        // The text has to be one of the choices offered: "<25%" passes nothing, though bowling
        // with odds of 10 would meet it as a number.
        const char *sub;
        // Half-pack games count as STRIPPED and not as 1, so amazons and bowling are missing from
        // the one-pack row.
        QStringList passing;
    } cases[] = {
        {"ALL", "", {"amazons", "bowling", "klondikeThreeDecks", "klondikeFourDecks", "blindPatience", "westcliff",
                     "kingAlbert", "thirteens"}},
        {"DECKS", "STRIPPED", {"amazons", "bowling"}},
        {"DECKS", "1", {"westcliff", "kingAlbert", "thirteens"}},
        {"DECKS", "2", {"blindPatience"}},
        {"DECKS", "3", {"klondikeThreeDecks"}},
        {"DECKS", "4", {"klondikeFourDecks"}},
        {"FAVOURITES", "FAVOURITES", {"amazons", "klondikeFourDecks"}},
        {"FAVOURITES", "NON FAVOURITES", {"bowling", "klondikeThreeDecks", "blindPatience", "westcliff", "kingAlbert",
                                          "thirteens"}},
        // The bounds include their value: 10 % is under "<10%", 50 % both under "<50%" and over ">50%".
        {"ODDS", "<10%", {"bowling", "blindPatience", "kingAlbert"}},
        {"ODDS", "<20%", {"bowling", "blindPatience", "kingAlbert"}},
        {"ODDS", "<30%", {"amazons", "bowling", "klondikeThreeDecks", "blindPatience", "kingAlbert"}},
        {"ODDS", "<40%", {"amazons", "bowling", "klondikeThreeDecks", "blindPatience", "kingAlbert"}},
        {"ODDS", "<50%", {"amazons", "bowling", "klondikeThreeDecks", "klondikeFourDecks", "blindPatience", "kingAlbert"}},
        {"ODDS", ">50%", {"klondikeFourDecks", "westcliff", "thirteens"}},
        // A game never played counts as 0 plays, with or without a record.
        {"PLAYS", "0", {"amazons", "blindPatience"}},
        {"PLAYS", "<10", {"amazons", "bowling", "blindPatience", "westcliff", "kingAlbert", "thirteens"}},
        {"PLAYS", "<100", {"amazons", "bowling", "klondikeThreeDecks", "blindPatience", "westcliff", "kingAlbert",
                           "thirteens"}},
        {"PLAYS", ">100", {"klondikeThreeDecks", "klondikeFourDecks"}},
        {"SKILL", "CHANCE ONLY", {"amazons", "thirteens"}},
        {"SKILL", "MOSTLY CHANCE", {"westcliff"}},
        {"SKILL", "MODERATE", {"bowling", "klondikeThreeDecks", "klondikeFourDecks"}},
        {"SKILL", "MOSTLY SKILL", {"blindPatience"}},
        {"SKILL", "DIFFICULT", {"kingAlbert"}},
        {"TIME", "QUICK", {"thirteens"}},
        {"TIME", "MEDIUM", {"amazons", "westcliff", "kingAlbert"}},
        {"TIME", "LONG", {"bowling", "klondikeThreeDecks", "klondikeFourDecks", "blindPatience"}},
        {"TYPE", "BUILDER", {"amazons", "westcliff", "kingAlbert"}},
        {"TYPE", "ELIMINATOR", {"thirteens"}},
        {"TYPE", "FORTY THIEVES", {"blindPatience"}},
        {"TYPE", "KLONDIKE", {"klondikeThreeDecks", "klondikeFourDecks"}},
        {"TYPE", "SCORER", {"bowling"}},
        {"TYPE", "SPIDER", {}},
        // An entry without `unique` is not unique.
        {"UNIQUE", "", {"amazons", "bowling", "kingAlbert", "thirteens"}},
        // A game never played counts as 0 %.
        {"WON", "0%", {"amazons", "klondikeFourDecks", "blindPatience"}},
        {"WON", "<10%", {"amazons", "bowling", "klondikeFourDecks", "blindPatience"}},
        {"WON", "<50%", {"amazons", "bowling", "klondikeThreeDecks", "klondikeFourDecks", "blindPatience", "kingAlbert",
                         "thirteens"}},
        {"WON", ">50%", {"klondikeThreeDecks", "westcliff", "thirteens"}},
        {"WON", "100%", {"westcliff"}},
        // Texts no button offers, as a damaged store may hold them, pass nothing.
        {"SEARCH", "", {}},
        {"DECKS", "5", {}},
        {"DECKS", "0", {}},
        {"ODDS", "<25%", {}},
        {"WON", "<100%", {}},
        {"TYPE", "Spider", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.main) + " / " + c.sub);
        EXPECT_EQ(passing(QString::fromLatin1(c.main), QString::fromLatin1(c.sub)), c.passing);
    }
}

TEST_F(GameFilterTest, TheFilterReadsTheFiguresAsTheyAreNow)
{
    // A copy, because entries is const and setFigures() changes the entry.
    GameListEntry amazons = entries[0];
    auto record = recordWith(0, 0, true);
    amazons.setFigures(record.get());
    EXPECT_TRUE(GameFilter(GameFilter::FAVOURITES, GameFilter::FAVOURITES).passes(amazons));
    record->isFavourite = false;
    // Adds one win to a record without plays, so 1 of 1 gives the 100% asked for below.
    record->stats->winsData << std::make_shared<PlayRecord>();
    amazons.setFigures(record.get());
    EXPECT_TRUE(GameFilter(GameFilter::FAVOURITES, GameFilter::NON_FAVOURITES).passes(amazons));
    EXPECT_TRUE(GameFilter(GameFilter::WON, QStringLiteral("100%")).passes(amazons));

    // Without a record the figures are those of a game never played, and the favourite mark stays.
    amazons.setFigures(nullptr);
    // The win added above no longer counts: the plays are back from 1 to 0.
    EXPECT_TRUE(GameFilter(GameFilter::PLAYS, QStringLiteral("0")).passes(amazons));
    EXPECT_TRUE(GameFilter(GameFilter::FAVOURITES, GameFilter::NON_FAVOURITES).passes(amazons));
}

// The choices of SKILL, TIME, TYPE and DECKS are the catalogue's own values:
// each catalogue game is under exactly one choice of each.
TEST(GameFilterCatalogueTest, EachGameIsUnderOneChoiceOfEveryValueFilter)
{
    // Counts games per choice under keys such as DECKS/3, and under the plain name UNIQUE for the
    // filter that has no sub items.
    QMap<QString, int> gamesUnder;
    for (int i = 0; i < Config::numberOfGames(); ++i) {
        // Made from the catalogue element alone, which is enough because the filters used here
        // look at facts of the game and not at a player's record.
        const GameListEntry entry(Config::gameAt(i));
        for (const QString &main : {GameFilter::DECKS, GameFilter::SKILL, GameFilter::TIME, GameFilter::TYPE}) {
            int choices = 0;
            for (const QString &sub : GameFilter::mainFilter(main).subItems) {
                if (GameFilter(main, sub).passes(entry)) {
                    ++choices;
                    ++gamesUnder[main + QLatin1Char('/') + sub];
                }
            }
            // A count of 0 means that the game's value has no choice, a count above 1 that choices
            // overlap.
            EXPECT_EQ(choices, 1) << entry.nameCode.toStdString() << " under " << main.toStdString();
        }
        // passes() gives a bool, which adds 1 or 0; operator[] of QMap starts a missing key at 0.
        gamesUnder[GameFilter::UNIQUE] += GameFilter(GameFilter::UNIQUE, QString()).passes(entry);
    }
    // The reverse check: a choice that no catalogue game falls under is an error. value() gives 0
    // for a key that was not counted. DECKS is left to the exact numbers below.
    for (const QString &main : {GameFilter::SKILL, GameFilter::TIME, GameFilter::TYPE}) {
        for (const QString &sub : GameFilter::mainFilter(main).subItems)
            EXPECT_GT(gamesUnder.value(main + QLatin1Char('/') + sub), 0) << "no game under " << sub.toStdString();
    }
    // These numbers belong to the catalogue, so adding or removing such a game means updating
    // them.
    EXPECT_EQ(gamesUnder.value(QStringLiteral("DECKS/STRIPPED")), 2);
    EXPECT_EQ(gamesUnder.value(QStringLiteral("DECKS/3")), 1);
    EXPECT_EQ(gamesUnder.value(QStringLiteral("DECKS/4")), 1);
    EXPECT_EQ(gamesUnder.value(GameFilter::UNIQUE), 70);
}

TEST(GameFilterCatalogueTest, TheMainFiltersListInTheirOrderAndAnUnknownNameMeansAll)
{
    QStringList names;
    for (const GameFilter::MainFilter &filter : GameFilter::filterItems())
        names << filter.name;
    EXPECT_EQ(names, QStringList({"ALL", "DECKS", "FAVOURITES", "ODDS", "PLAYS", "SKILL", "TIME", "TYPE", "UNIQUE", "WON"}));
    EXPECT_EQ(GameFilter::mainFilter(QStringLiteral("TYPE")).subItems.first(), QStringLiteral("BAKER'S DOZEN"));
    EXPECT_EQ(GameFilter::mainFilter(QStringLiteral("WON")).subItems.first(), QStringLiteral("0%"));
    // An unknown name falls back to ALL in this lookup, whereas a GameFilter made with SEARCH
    // passes none of the fixture's games.
    EXPECT_EQ(GameFilter::mainFilter(QStringLiteral("SEARCH")).name, QStringLiteral("ALL"));
    EXPECT_TRUE(GameFilter::mainFilter(QStringLiteral("UNIQUE")).subItems.isEmpty());
}

} // namespace
