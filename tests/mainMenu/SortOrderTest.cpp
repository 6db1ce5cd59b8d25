/*
 * Sorts a small set of games by every key and compares the order with lists written by hand, then
 * checks the compare functions over the whole catalogue. The small set is full of equal values, so
 * it shows how ties are settled; the catalogue check shows that no tie is left between two real
 * games. A compare function is looked up by its key text and then either passed to the sort or
 * called directly on two entries.
 */
#include "support/GameRecords.h"

#include "controllers/Config.h"
#include "mainMenu/GameListEntry.h"
#include "mainMenu/SortOrder.h"

#include <gtest/gtest.h>

namespace {

// Seven games with ties on every key: equal odds, win percentages, plays,
// packs, types, times and skills, two favourites and three games never played.
class SortOrderTest : public ::testing::Test
{
protected:
    // Sorts pointers, so the shared entries stay as they are and every call starts from the same
    // unsorted order. The lambda tells the sort how to get from a list element to the entry it
    // compares.
    QStringList sorted(const QString &key, bool ascending) const
    {
        std::vector<const GameListEntry *> items;
        for (const GameListEntry &entry : entries)
            items.push_back(&entry);
        SortOrder::sort(items, SortOrder::compareFunction(key), ascending,
                        [](const GameListEntry *entry) -> const GameListEntry & { return *entry; });
        QStringList codes;
        for (const GameListEntry *entry : items)
            codes << entry->nameCode;
        return codes;
    }

    // The listed order is not the expected result for any key, so a sort that did nothing would
    // fail each case. An entry without a second argument has no record at all, while kingAlbert
    // has a record with no plays; both must count as never played.
    const QList<GameListEntry> entries{
        entryOf(QStringLiteral("klondikeFourDecks"), recordWith(3, 0)), // odds 50, 4 packs, Klondike, Long, Moderate
        entryOf(QStringLiteral("kingAlbert"), recordWith(0, 0, true)),   // 10, 1, Builder, Medium, Difficult
        entryOf(QStringLiteral("klondikeDeal3"), recordWith(0, 3)),      // 3, 1, Klondike, Medium, Moderate
        entryOf(QStringLiteral("bowling"), recordWith(1, 1)),            // 10, 0.5, Scorer, Long, Moderate
        entryOf(QStringLiteral("acesUp")),                               // 2, 1, Eliminator, Quick, Mostly chance
        entryOf(QStringLiteral("klondikeDeal1"), recordWith(1, 1, true)), // 4, 1, Klondike, Medium, Moderate
        entryOf(QStringLiteral("amazons")),                              // 30, 0.5, Builder, Medium, Chance only
    };
};

TEST_F(SortOrderTest, EveryKeyOrdersByItsValueThenByNameAndDescendingIsTheMirror)
{
    const struct
    {
        const char *key;
        // The order when ascending is true, which does not always mean small to large. Packs run
        // from 0.5 up to 4, but odds run 50, 30, 10, 10, 4, 3, 2 and plays 3, 3, 2, 2, 0, 0, 0,
        // and favourites come before the rest.
        QStringList ascending;
    } cases[] = {
        // The variant text decides between games of one name.
        {"sortName", {"acesUp", "amazons", "bowling", "kingAlbert", "klondikeDeal1", "klondikeDeal3", "klondikeFourDecks"}},
        {"sortFavourites",
         {"kingAlbert", "klondikeDeal1", "acesUp", "amazons", "bowling", "klondikeDeal3", "klondikeFourDecks"}},
        {"sortNumberOfPacks",
         {"amazons", "bowling", "acesUp", "kingAlbert", "klondikeDeal1", "klondikeDeal3", "klondikeFourDecks"}},
        {"sortType", {"amazons", "kingAlbert", "acesUp", "klondikeDeal1", "klondikeDeal3", "klondikeFourDecks", "bowling"}},
        {"sortOdds", {"klondikeFourDecks", "amazons", "bowling", "kingAlbert", "klondikeDeal1", "klondikeDeal3", "acesUp"}},
        // Games never played ("-") come after "0%".
        {"sortWon", {"klondikeFourDecks", "bowling", "klondikeDeal1", "klondikeDeal3", "acesUp", "amazons", "kingAlbert"}},
        {"sortPlays", {"klondikeDeal3", "klondikeFourDecks", "bowling", "klondikeDeal1", "acesUp", "amazons", "kingAlbert"}},
        {"sortTime", {"bowling", "klondikeFourDecks", "amazons", "kingAlbert", "klondikeDeal1", "klondikeDeal3", "acesUp"}},
        {"sortSkill",
         {"amazons", "kingAlbert", "bowling", "klondikeDeal1", "klondikeDeal3", "klondikeFourDecks", "acesUp"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(sorted(key, true), c.ascending);
        // Descending must be the exact reverse, names within a tie included. Bowling and
        // klondikeDeal1 both have 2 plays: ascending puts bowling first, descending klondikeDeal1.
        // Turning round only the value and still settling ties by name would fail here.
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(sorted(key, false), descending) << "ties included";
    }
}

TEST_F(SortOrderTest, OnlyTheNineKeysHaveAnOrder)
{
    // The order of this list is checked too, so adding or moving a key means changing it here.
    EXPECT_EQ(SortOrder::keys(), QStringList({"sortFavourites", "sortName", "sortNumberOfPacks", "sortType", "sortOdds",
                                              "sortWon", "sortPlays", "sortTime", "sortSkill"}));
    EXPECT_EQ(SortOrder::compareFunction(QStringLiteral("sortOdds")), &SortOrder::sortByOdds);
    // The lookup is case-sensitive and answers null for an unknown or empty key, so a caller must
    // test the result before calling it.
    EXPECT_EQ(SortOrder::compareFunction(QStringLiteral("sortodds")), nullptr);
    EXPECT_EQ(SortOrder::compareFunction(QString()), nullptr);
}

TEST(SortOrderCatalogueTest, NameTextsCompareByCodeUnitsWithTheEmptyVariantFirst)
{
    GameListEntry plain;
    plain.name = QStringLiteral("KLONDIKE");
    // Copied from plain so that the names are equal and only the variant text can decide.
    GameListEntry variant = plain;
    variant.nameInfo = QStringLiteral("(A)");
    GameListEntry longer = plain;
    longer.nameInfo = QStringLiteral("(A B)");
    GameListEntry apostrophe;
    apostrophe.name = QStringLiteral("TAM O' SHANTER");
    GameListEntry letter;
    letter.name = QStringLiteral("TAM OF SHANTER");
    EXPECT_TRUE(SortOrder::sortByName(plain, variant));
    // The shown texts are compared, bracket and all: a blank comes before ")".
    EXPECT_TRUE(SortOrder::sortByName(longer, variant));
    // The first difference is the apostrophe against F, and the apostrophe has the lower code
    // unit. A comparison by language rules could weigh punctuation differently and change this
    // order.
    EXPECT_TRUE(SortOrder::sortByName(apostrophe, letter));
    // A game must not come before itself; std::sort and its relatives need that of a compare
    // function.
    EXPECT_FALSE(SortOrder::sortByName(plain, plain));
}

// Over the whole catalogue each key is a strict total order: of two games exactly one comes first.
TEST(SortOrderCatalogueTest, NoTwoCatalogueGamesTieOnAnyKey)
{
    // All entries are built before the loops, so the references and the addresses compared below
    // stay valid while every pair is visited.
    std::vector<GameListEntry> entries;
    for (int i = 0; i < Config::numberOfGames(); ++i)
        entries.emplace_back(Config::gameAt(i));
    for (const QString &key : SortOrder::keys()) {
        // Called without a null check, so every key that keys() lists must have a compare
        // function.
        const SortOrder::CompareFunction before = SortOrder::compareFunction(key);
        for (const GameListEntry &a : entries) {
            EXPECT_FALSE(before(a, a)) << key.toStdString();
            for (const GameListEntry &b : entries) {
                // Addresses tell a game from itself. For two different games the two answers must
                // differ: both false is a tie, and both true is a contradiction. The loop visits
                // each pair in both orders and goes on after a failure, so one tie is reported
                // twice.
                if (&a != &b && before(a, b) == before(b, a))
                    ADD_FAILURE() << key.toStdString() << " ties " << a.nameCode.toStdString() << " and "
                                  << b.nameCode.toStdString();
            }
        }
    }
}

} // namespace
