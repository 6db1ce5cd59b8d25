/*
 * Checks the Canfield family: building rules, the reserve filling emptied columns, the rank on
 * which foundations start, the turns of the waste and the table layout. Rigged deals name only the
 * indices that matter to a case, and the fixture's helpers play the steps and compare the results.
 * The base-rank test builds its controllers itself, wrapped in RanksInView, so that ranksOf can
 * read their foundation order. The other tests create their games by code.
 */
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/AmericanToadController.h"
#include "controllers/CanfieldController.h"
#include "controllers/ChameleonController.h"
#include "controllers/VariegatedCanfieldController.h"

#include <functional>

namespace {

using CanfieldGamesTest = RulesFixture;

// Canfield's deal indices: 0 to 12 the reserve (12 on top, face up; 11 under
// it), 13 the base card, 14 to 17 columns 0 to 3, then the stock, whose top
// card is index 18: a click of three turns up 18, 19 and 20, 20 on top.
// Storehouse deals its four 2s first (named at indices 0 to 3, where the
// rigging leaves them), then the reserve at 4 to 16 and the columns at 17 to 20.
// Chameleon: the reserve at 0 to 11, the base card 12, columns 13 to 15.

// The ace of hearts is the base card, and the reserve holds the other hearts,
// the 2 on top, over the 2 of spades; the ace of spades tops column 3.
const std::map<int, QString> RESERVE_PLAYED_OUT = {
    {13, "AH"}, {12, "2H"}, {11, "3H"}, {10, "4H"}, {9, "5H"},  {8, "6H"},  {7, "7H"},  {6, "8H"},  {5, "9H"},
    {4, "TH"},  {3, "JH"},  {2, "QH"},  {1, "KH"},  {0, "2S"},  {14, "5S"}, {15, "6D"}, {16, "7C"}, {17, "AS"}};
// The steps depend on their order. The hearts from 2 to king uncover one another in the reserve,
// twelve cards from index 12 down to 1, and leave only the 2 of spades at index 0. Moving the ace
// of spades then empties column 3, which draws that 2, and playing the 2 empties the column again
// with nothing left to fill it.
const Steps PLAYING_THE_RESERVE_OUT = join({eachOnto(QStringLiteral("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"),
                                                     QStringLiteral("foundation0")),
                                            // Column 3 takes the last reserve card, the 2 of spades, and then stays empty.
                                            eachOnto(QStringLiteral("AS 2S"), QStringLiteral("foundation3"))});

// Steps within a case build on one another. In the first, the 6 of hearts is refused by the red 7
// and goes onto the 7 of spades; column 0 draws the king of hearts, which moves onto the ace, and
// then the 8 of diamonds. The last step moves the 7 of spades onto that 8 with the 6 of hearts
// still on it, which is how the whole run is tested. A change to one dealt index can therefore
// break later steps.
const std::vector<MoveCase> MOVE_CASES = {
    {"canfield: a red card goes onto a black one a rank higher, a king onto an ace, a run moves whole",
     "canfield",
     {{13, "5C"}, {14, "6H"}, {15, "7S"}, {16, "7D"}, {17, "AS"}, {12, "KH"}, {11, "8D"}},
     // Each emptied column takes the reserve's top card: the king of hearts, then the 8 of diamonds.
     {{"6H", "columns.2", REFUSED},
      {"6H", "columns.1", MOVES},
      {"KH", "columns.3", MOVES},
      {"7S", "columns.0", MOVES}}},
    {"canfield from a queen: queen, king, ace, 2 on a foundation", "canfield",
     {{13, "QH"}, {14, "KH"}, {15, "AH"}, {16, "2H"}},
     {{"2H", "foundation0", REFUSED},
      {"KH", "foundation0", MOVES},
      {"2H", "foundation0", REFUSED},
      {"AH", "foundation0", MOVES},
      {"2H", "foundation0", MOVES}}},
    {"canfield from an ace: the foundations build from the ace", "canfield", {{13, "AC"}, {14, "2C"}, {15, "KC"}},
     {{"KC", "foundation2", REFUSED}, {"2C", "foundation2", MOVES}}},
    {"canfield, the reserve spent: an empty column refuses a run, a column's card and a foundation's card",
     "canfield", RESERVE_PLAYED_OUT,
     join({PLAYING_THE_RESERVE_OUT,
           {{"5S", "columns.1", MOVES},
            {"6D", "columns.3", REFUSED},
            {"7C", "columns.0", REFUSED},
            {"2S", "columns.0", REFUSED},
            {"KH", "columns.3", REFUSED}}})},
    {"storehouse: the columns build down in suit, a king onto an ace", "storehouse",
     {{0, "2S"}, {1, "2C"}, {2, "2D"}, {3, "2H"}, {17, "6H"}, {18, "5D"}, {19, "5H"}, {20, "AS"}, {16, "KS"}},
     {{"5D", "columns.0", REFUSED}, {"5H", "columns.0", MOVES}, {"KS", "columns.3", MOVES}}},
    {"storehouse: a 2 taken back empties its foundation, which takes an ace and then the 2", "storehouse",
     {{0, "2S"}, {1, "2C"}, {2, "2D"}, {3, "2H"}, {16, "AH"}, {17, "3H"}},
     {{"2H", "columns.0", MOVES},
      {"2H", "foundation0", REFUSED},
      {"AH", "foundation0", MOVES},
      {"2H", "foundation0", MOVES}}},
    {"chameleon: a card goes onto any card one rank higher, and a run of falling ranks moves", "chameleon",
     {{12, "9S"}, {13, "7H"}, {14, "6D"}, {15, "5D"}},
     {{"5D", "columns.0", REFUSED}, {"5D", "columns.1", MOVES}, {"6D", "columns.0", MOVES}}},
    {"american toad: alternating colours over eight columns, a king onto an ace", "americanToad",
     {{20, "9S"}, {21, "6H"}, {22, "7H"}, {23, "7C"}, {28, "AC"}, {19, "KD"}},
     {{"6H", "columns.1", REFUSED}, {"6H", "columns.2", MOVES}, {"KD", "columns.7", MOVES}},
     2},
};

TEST_F(CanfieldGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(CanfieldGamesTest, OnceTheReserveIsSpentAnEmptyColumnTakesACardFromTheWaste)
{
    // Index 20 is the last of the three cards that the first click turns up, so the 9 of spades
    // lies on top of the waste when it is wanted.
    deal(QStringLiteral("canfield"), DeckOrder::dealing(DeckOrder::with(RESERVE_PLAYED_OUT, {{20, "9S"}})));
    // Moving the 5 of spades onto the 6 of diamonds empties column 0 after the reserve has run
    // out, so nothing may fill it by itself.
    play(join({PLAYING_THE_RESERVE_OUT, {{"5S", "columns.1", MOVES}}}));
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QString());
    EXPECT_EQ(pileText(QStringLiteral("columns.0")), QString()) << "no reserve card left to fill it";
    driver->clickStock();
    play({{"9S", "columns.0", MOVES}});
}

TEST_F(CanfieldGamesTest, AnEmptiedColumnTakesTheReservesTopCardInTheSameStep)
{
    // One game whose column 0 can be emptied by a single move. The dealt indices differ between
    // the rows because each game deals its foundations, reserve and columns from other positions.
    struct FillCase
    {
        const char *code;
        std::map<int, QString> dealt;
        int packs;
    };
    // The 5 of hearts leaves column 0 for the 6 of spades on column 1; the
    // reserve's top card is the 9 of clubs over the 8 of diamonds.
    const std::vector<FillCase> cases = {
        {"canfield", {{14, "5H"}, {15, "6S"}, {12, "9C"}, {11, "8D"}}, 1},
        {"storehouse", {{0, "2S"}, {1, "2C"}, {2, "2D"}, {3, "2H"}, {17, "5H"}, {18, "6H"}, {16, "9C"}, {15, "8D"}}, 1},
        {"variegatedCanfield",
         {{0, "AH"}, {1, "AD"}, {2, "AC"}, {3, "AS"}, {4, "AH"}, {5, "AD"}, {6, "AC"}, {7, "AS"}, {21, "5H"},
          {22, "6S"}, {20, "9C"}, {19, "8D"}},
         2},
    };
    for (const FillCase &row : cases) {
        SCOPED_TRACE(row.code);
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt, row.packs));
        // Both values are taken before the move: the piles are what undo has to restore, and the
        // reserve's length is what the fill has to lower by one.
        const QString dealt = driver->piles();
        const int reserve = driver->temporaryLine(0)->getPlaceholder(0).length();
        play({{"5H", "columns.1", MOVES}});
        EXPECT_EQ(pileText(QStringLiteral("columns.0")), QStringLiteral("9C"));
        // The suffix alone is compared, as the cards deeper in the reserve are not rigged and
        // differ from game to game.
        EXPECT_TRUE(pileText(QStringLiteral("slots0.0")).endsWith(QStringLiteral(" 8D")))
            << "the next reserve card turns face up";
        EXPECT_EQ(driver->temporaryLine(0)->getPlaceholder(0).length(), reserve - 1);
        EXPECT_EQ(table->moves, 1);
        // If the fill were recorded as a step of its own, one undo would bring back only the
        // reserve card and leave the 5 of hearts on column 1.
        EXPECT_EQ(table->undoArray.length(), 1) << "the fill joins the move's step";
        checkUndoAndRedoOfTheLastStep(dealt);
    }
}

// The rules object with its foundation order in view.
template<typename Controller>
class RanksInView : public Controller
{
public:
    using Controller::Controller;
    QString ranks() const
    {
        QStringList ranks;
        // The this-> is required: the base class depends on the template parameter, so a bare
        // numbersArray would not be looked up there.
        for (int rank : this->numbersArray)
            ranks << QString::number(rank);
        return ranks.join(QLatin1Char(' '));
    }
};

// One controller with its deal and the two results expected of it. An empty slotsShow means that
// no foundation is left empty after the deal, so there is no slot text to compare.
struct BaseRankCase
{
    const char *name;
    // Builds a new controller at each call. It is a factory and not a game code because ranksOf
    // needs the RanksInView type.
    std::function<CardEngine *()> make;
    std::map<int, QString> dealt;
    int packs;
    const char *slotsShow;
    const char *ranks;
};

// Finds the wrapper's type by trying each cast in turn. The wrappers of different controllers are
// unrelated types, so at most one cast succeeds for these tables and their order does not matter.
// A controller added to the cases needs a branch here too; without one the empty result fails the
// comparison.
QString ranksOf(CardEngine *table)
{
    if (auto *canfield = dynamic_cast<RanksInView<CanfieldController> *>(table))
        return canfield->ranks();
    if (auto *chameleon = dynamic_cast<RanksInView<ChameleonController> *>(table))
        return chameleon->ranks();
    if (auto *toad = dynamic_cast<RanksInView<AmericanToadController> *>(table))
        return toad->ranks();
    if (auto *variegated = dynamic_cast<RanksInView<VariegatedCanfieldController> *>(table))
        return variegated->ranks();
    return QString();
}

TEST_F(CanfieldGamesTest, TheBaseCardSetsTheRankOfEveryFoundation)
{
    // The expected order starts at the base rank and wraps after 13: a queen gives 12 13 1 and so
    // on up to 11. Chameleon is the exception, where the empty foundations show Q but the array
    // still runs from 1 to 13.
    const std::vector<BaseRankCase> cases = {
        {"canfield from a queen", [] { return new RanksInView<CanfieldController>(3); }, {{13, "QH"}}, 1, "Q",
         "12 13 1 2 3 4 5 6 7 8 9 10 11"},
        {"canfield from an ace", [] { return new RanksInView<CanfieldController>(3); }, {{13, "AS"}}, 1, "A",
         "1 2 3 4 5 6 7 8 9 10 11 12 13"},
        {"chameleon relabels only", [] { return new RanksInView<ChameleonController>(); }, {{12, "QH"}}, 1, "Q",
         "1 2 3 4 5 6 7 8 9 10 11 12 13"},
        {"american toad", [] { return new RanksInView<AmericanToadController>(); }, {{20, "5D"}}, 2, "5",
         "5 6 7 8 9 10 11 12 13 1 2 3 4"},
        {"two-pack canfield", [] { return new RanksInView<VariegatedCanfieldController>(-1); }, {{13, "KC"}}, 2, "K",
         "13 1 2 3 4 5 6 7 8 9 10 11 12"},
        // Variegated Canfield's foundations start at the ace, their rank shown from the start.
        {"variegated canfield", [] { return new RanksInView<VariegatedCanfieldController>(2); }, {}, 2, "",
         "1 2 3 4 5 6 7 8 9 10 11 12 13"},
    };
    for (const BaseRankCase &row : cases) {
        SCOPED_TRACE(row.name);
        CardEngine *table = row.make();
        // The rigged order has to be in place before adopt, since the checks that follow read the
        // dealt table.
        table->allCardsRandom = DeckOrder::dealing(row.dealt, row.packs);
        adopt(table);
        EXPECT_EQ(ranksOf(table), QString::fromLatin1(row.ranks));
        int shown = 0;
        for (int index = 0; index < 4 * row.packs; ++index) {
            const QString name = QStringLiteral("foundation%1").arg(index);
            // A foundation that already holds a card is passed over, because only the empty ones
            // are compared with the expected rank.
            if (driver->card(driver->foundation(index)))
                continue;
            EXPECT_EQ(slotRank(name), QString::fromLatin1(row.slotsShow)) << name.toStdString();
            ++shown;
        }
        // The base card occupies one foundation, which leaves 3 empty with one pack and 7 with
        // two. An empty slotsShow begins with the terminating zero, so the condition is false and
        // 0 is expected. The count also keeps the loop from passing without having compared
        // anything.
        EXPECT_EQ(shown, *row.slotsShow ? 4 * row.packs - 1 : 0);
    }
}

TEST_F(CanfieldGamesTest, TheWasteTurnsBackAsOftenAsTheGameAllows)
{
    // The third value is the stock left after the deal. Canfield: 52 less 13 reserve cards, the
    // base card and 4 column cards is 34. Storehouse: 52 less four 2s, 13 and 4 is 31. Chameleon:
    // 52 less 12, 1 and 3 is 36.
    const std::vector<StockCase> cases = {
        {"canfield", -1, 34, 3},         {"rainbow", 2, 34},          {"storehouse", 2, 31},
        {"chameleon", 0, 36},            {"americanToad", 1, 75},     {"variegatedCanfield", 2, 78, 3},
        {"canfield2Decks", -1, 85, 3},
    };
    for (const StockCase &row : cases)
        checkTurnBacks(row);
    // Undo and redo are tried on two of the games only, one from each end of the allowance column:
    // 2 and -1.
    for (const StockCase &row : {StockCase{"rainbow", 2, 34}, StockCase{"canfield", -1, 34, 3}})
        checkTurnBackUndoneAndRedone(row);
}

TEST_F(CanfieldGamesTest, TheReserveStandsLeftOfTheColumnsBelowTheWaste)
{
    // The "by 81" is the step between neighbouring columns, so the range gives their number: (668
    // - 425) / 81 = 3 steps make Canfield's 4 columns, and the same sum gives 3 for Chameleon, 8
    // for American Toad and 5 for Variegated Canfield. Chameleon's first column stands at 466,
    // under no foundation, while in the other games it lines up with the first foundation at 425.
    const std::vector<LayoutCase> cases = {
        {"canfield", "stock 230,73 | waste 314,73 | columns 425,193 to 668,193 by 81 | slots0 283,193"
                     " | foundations 425,73 506,73 587,73 668,73"},
        {"chameleon", "stock 230,73 | waste 314,73 | columns 466,193 to 628,193 by 81 | slots0 283,193"
                      " | foundations 425,73 506,73 587,73 668,73"},
        {"americanToad", "stock 230,73 | waste 314,73 | columns 425,193 to 992,193 by 81 | slots0 283,193"
                         " | foundations 425,73 506,73 587,73 668,73 749,73 830,73 911,73 992,73"},
        {"variegatedCanfield", "stock 230,73 | waste 314,73 | columns 425,193 to 749,193 by 81 | slots0 283,193"
                               " | foundations 425,73 506,73 587,73 668,73 749,73 830,73 911,73 992,73"},
    };
    checkLayouts(cases);
}

} // namespace
