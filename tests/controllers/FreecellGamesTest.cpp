/*
 * Checks the building, space and run-length rules of several games with cells, using decks
 * arranged so that the needed cards lie on top at the right moment. A case is a deal followed by
 * steps that each must move or be refused, and later steps rely on the table the earlier ones
 * left. Shared deals and step lists bring the Eight Off variants to the same position before their
 * rules part. Penguin's base rank has its own test, because it depends on the first card dealt.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"
#include "support/CardNotation.h"

#include "cardLibrary/Card.h"

namespace {

using FreecellGamesTest = RulesFixture;

// Deal indices: round eight columns, column c takes c, c + 8, ..., so its top
// card is index 48 + c (columns 0 to 3) or 40 + c (4 to 7). Seahaven Towers
// deals round ten columns, tops 40 + c. Penguin's other base-rank cards are
// dealt last here, so index i (1 to 48) lies on column i mod 7, tops 42 + c.

// Eight Off: column 7 holds the hearts from the ace (on top) down to the 6
// and empties onto the foundation; the 2 and 3 of clubs on columns 6 and 5
// fill two cells, leaving two empty. Column 0 ends in a run of three spades,
// column 2 in a run of four diamonds, each under its 10's column.
const std::map<int, QString> EIGHT_OFF = {{47, "AH"}, {39, "2H"}, {31, "3H"}, {23, "4H"}, {15, "5H"}, {7, "6H"},
                                          {46, "2C"}, {45, "3C"}, {44, "QC"}, {24, "9S"}, {32, "8S"}, {40, "7S"},
                                          {41, "TS"}, {18, "9D"}, {26, "8D"}, {34, "7D"}, {42, "6D"}, {43, "TD"}};
// The order matters: each heart uncovers the next in column 7, and the 2 of clubs is stored before
// the 3. Both Eight Off cases start from the resulting table, with one empty column and two empty
// cells.
const Steps EIGHT_OFF_SPACE =
    join({eachOnto(QStringLiteral("AH 2H 3H 4H 5H 6H"), QStringLiteral("foundation0")),
          {{"2C", "slots0.4", MOVES}, {"3C", "slots0.5", MOVES}}});

// Penguin from a 6, the other 6s dealt last.
const std::map<int, QString> PENGUIN_SIXES = {{0, "6S"}, {49, "6H"}, {50, "6D"}, {51, "6C"}};

// A run can be one card longer than the free cells, as each cell holds one card while the last
// moves directly. With three cells free, 8H to 5S moves but 9S to 5S does not. With two cells free
// the limit is three, so the four cards from 8H cannot enter the empty column, yet they reach the
// 9 of clubs because that column then helps as a space. The kings-only games get no such help:
// three spades move and four diamonds are refused. In Penguin seven diamonds move although seven
// clubs fill the cells.
const std::vector<MoveCase> MOVE_CASES = {
    {"baker's game: the 6 of hearts goes onto the 7 of hearts only", "bakersGame",
     {{48, "6H"}, {49, "7D"}, {50, "7C"}, {51, "7H"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", REFUSED}, {"6H", "columns.3", MOVES}}},
    {"freecell: building in alternating colours", "freecell", {{48, "6H"}, {49, "7D"}, {50, "7C"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", MOVES}}},
    {"freecell: with three empty cells a run of five is refused and a run of four moves", "freecell",
     {{16, "9S"}, {24, "8H"}, {32, "7C"}, {40, "6D"}, {48, "5S"}, {49, "TH"}, {50, "9C"}, {47, "KD"}},
     {{"KD", "slots0.0", MOVES}, {"9S", "columns.1", REFUSED}, {"8H", "columns.2", MOVES}}},
    {"freecell: an empty column counts as a space, but not when it is the target", "freecell",
     {{7, "AS"}, {15, "AC"}, {23, "2D"}, {31, "AD"}, {39, "2H"}, {47, "AH"}, {46, "KD"}, {45, "KC"}, {24, "8H"},
      {32, "7C"}, {40, "6D"}, {48, "5S"}, {49, "9C"}},
     join({eachOnto(QStringLiteral("AH 2H"), QStringLiteral("foundation0")),
           eachOnto(QStringLiteral("AD 2D"), QStringLiteral("foundation1")),
           {{"AC", "foundation2", MOVES}, {"AS", "foundation3", MOVES}, {"KD", "slots0.0", MOVES},
            {"KC", "slots0.1", MOVES}, {"8H", "columns.7", REFUSED}, {"8H", "columns.1", MOVES}}})},
    {"eight off, kings only: a queen stays out of an empty column, which is no space for a run",
     "eightOffOnlyKingInSpace", DeckOrder::with(EIGHT_OFF, {{37, "KC"}}),
     join({EIGHT_OFF_SPACE,
           {{"QC", "columns.7", REFUSED}, {"9S", "columns.1", MOVES}, {"9D", "columns.3", REFUSED},
            {"KC", "columns.7", MOVES}}})},
    {"eight off, any card: an empty column takes a queen and counts as a space", "eightOffAnyCardInSpace", EIGHT_OFF,
     join({EIGHT_OFF_SPACE, {{"9D", "columns.3", MOVES}, {"QC", "columns.7", MOVES}}})},
    {"seahaven towers: kings only into spaces, which are no spaces for runs", "seahavenTowers",
     {{49, "AH"}, {39, "2H"}, {29, "3H"}, {19, "4H"}, {9, "5H"}, {48, "2C"}, {47, "3C"}, {46, "4C"},
      {45, "5C"}, {35, "KC"}, {44, "QC"}, {20, "9S"}, {30, "8S"}, {40, "7S"}, {41, "TS"}, {12, "9D"},
      {22, "8D"}, {32, "7D"}, {42, "6D"}, {43, "TD"}},
     join({eachOnto(QStringLiteral("AH 2H 3H 4H 5H"), QStringLiteral("foundation0")),
           {{"2C", "slots0.2", MOVES}, {"3C", "slots0.3", MOVES}, {"4C", "slots0.4", MOVES}, {"5C", "slots0.5", MOVES},
            {"QC", "columns.9", REFUSED}, {"9S", "columns.1", MOVES}, {"9D", "columns.3", REFUSED},
            {"KC", "columns.9", MOVES}}})},
    {"penguin from a 6: the foundations run 6 to king, then the ace; an empty column takes only a 5", "penguin",
     DeckOrder::with(PENGUIN_SIXES, {{48, "7H"}, {41, "8H"}, {34, "9H"}, {27, "TH"}, {20, "JH"}, {13, "QH"}, {6, "KH"},
                          {47, "AH"}, {46, "QC"}, {45, "5C"}}),
     join({eachOnto(QStringLiteral("7H 8H 9H TH JH QH KH AH"), QStringLiteral("foundation0")),
           {{"QC", "columns.6", REFUSED}, {"5C", "columns.6", MOVES}}})},
    {"penguin: a run in suit of any length moves with every cell taken; a king goes onto an ace", "penguin",
     DeckOrder::with(PENGUIN_SIXES, {{2, "KD"}, {9, "QD"}, {16, "JD"}, {23, "TD"}, {30, "9D"}, {37, "8D"}, {44, "7D"},
                          {43, "AD"}, {42, "2C"}, {45, "3C"}, {46, "4C"}, {47, "5C"}, {48, "7C"}, {35, "8C"},
                          {38, "9C"}}),
     {{"2C", "slots0.0", MOVES}, {"3C", "slots0.1", MOVES}, {"4C", "slots0.2", MOVES}, {"5C", "slots0.3", MOVES},
      {"7C", "slots0.4", MOVES}, {"8C", "slots0.5", MOVES}, {"9C", "slots0.6", MOVES}, {"KD", "columns.1", MOVES}}},
};

TEST_F(FreecellGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

// One first card for Penguin and the ranks the empty places must then show.
struct BaseRankCase
{
    const char *firstCard;
    // Rank shown by the one foundation still empty, which is the first card's own rank.
    const char *foundationsShow;
    // Rank an empty column asks for: one below the base, wrapping from the ace to the king.
    const char *spacesShow;
};

TEST_F(FreecellGamesTest, PenguinsFirstCardSetsTheBaseRank)
{
    // The ace, king and 2 test both ends of the wrap: an ace as base asks for kings in spaces, and
    // a 2 asks for aces.
    const std::vector<BaseRankCase> cases = {{"6S", "6", "5"}, {"AS", "A", "K"}, {"KH", "K", "Q"}, {"2D", "2", "A"}};
    for (const BaseRankCase &row : cases) {
        SCOPED_TRACE(row.firstCard);
        // Only index 0 is fixed, so the other three cards of the base rank lie wherever the
        // default order puts them and must still reach the foundations.
        deal(QStringLiteral("penguin"), DeckOrder::dealing({{0, QString::fromLatin1(row.firstCard)}}));
        const int base = CardNotation::parse(QString::fromLatin1(row.firstCard)).number;
        // Counts the foundations that hold a card. Three are expected, since the fourth card of
        // the base rank is the first card itself, lying in column 0.
        int onFoundations = 0;
        for (int index = 0; index < 4; ++index) {
            const Line *foundation = driver->foundation(index);
            // Checked on filled and empty foundations alike, so the one waiting for the first
            // card's suit must ask for the same rank.
            EXPECT_EQ(foundation->cardInSpace(), base);
            // No card here means the foundation of the first card's suit, where the rank shown in
            // the empty place is checked instead.
            if (const Card *card = driver->card(driver->foundation(index))) {
                ++onFoundations;
                EXPECT_EQ(card->number, base);
                EXPECT_EQ(card->suit, foundation->restrictedSuits.value(0)) << "each on its own suit's foundation";
            } else {
                EXPECT_EQ(slotRank(QStringLiteral("foundation%1").arg(index)), QString::fromLatin1(row.foundationsShow));
            }
        }
        EXPECT_EQ(onFoundations, 3);
        // Row 0 is the bottom of the column, so later cards dealt onto column 0 do not hide the
        // first card from this check.
        EXPECT_EQ(driver->card(driver->columns(), 0, 0)->number, base) << "the first card lies under column 0";
        // Column 3 stands in for the other columns; its rank is read although cards lie on it.
        EXPECT_EQ(slotRank(QStringLiteral("columns.3")), QString::fromLatin1(row.spacesShow));
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

} // namespace
