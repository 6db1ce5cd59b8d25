/*
 * Checks the rules that decide which cards may be picked up, where they may land and which pile a
 * dropped card belongs to. Most tests make a line with one set of rules, deal cards into its piles
 * and ask the line a yes-or-no question; nothing is moved by the question itself. Landing is asked
 * with the card to be covered, or null for an empty pile, then the lowest card of the moving run,
 * the build option and the run length. Drop tests place a card by coordinates and ask for a pile
 * index. Tables hold the rule variations, while rules that need several lines have tests of their
 * own.
 */
#include "support/CardLibraryFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/PlaceholdersArray.h"

namespace {

using Line = LineOfCardPlaceholders;

class LineRulesTest : public CardLibraryFixture
{
protected:
    // A line of `piles` piles with the given rules and no other wiring.
    Line *rules(const std::function<void(Line &)> &configure, int piles = 2)
    {
        return line([&](Line &made) {
            made.numberOfPlaceholders = piles;
            made.gapBetweenPlaceholders = 10;
            made.cardOverlapAmount = 20;
            made.setCardInSpace(0);
            // Runs last, so a test can override the values set above, including the number of
            // piles.
            configure(made);
        });
    }
    // The card at the end of the pile's list, the one a placed card would cover.
    Card *top(Line *target, int pileIndex) { return target->getPlaceholder(pileIndex).tailItem(); }
};

struct BuildCase
{
    // Used as the suffix of the test name, so it must be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    const char *option;
    const char *numbers;
    bool wrap;
    // Rank distance the build needs: with 2, a 7 goes on a 9 but not on an 8.
    int step;
    // A leading # deals the card face down.
    const char *lower;
    const char *placed;
    bool expected;
};

class BuildRuleTest : public LineRulesTest, public ::testing::WithParamInterface<BuildCase>
{
};

// Both cards lie in the same line, so these rows also rely on moves between its own piles being
// allowed. The option is handed over separately from the line's field, and here both are the same.
TEST_P(BuildRuleTest, ColourByRankByWrap)
{
    const BuildCase &row = GetParam();
    Line *target = rules([&](Line &made) {
        made.buildStackOption = QString::fromLatin1(row.option);
        made.buildMoveStackNumbersOption = QString::fromLatin1(row.numbers);
        made.allowKingAceWrap = row.wrap;
        made.stackDifferenceNumber = row.step;
    });
    deal(target, 0, QString::fromLatin1(row.lower));
    deal(target, 1, QString::fromLatin1(row.placed));
    EXPECT_EQ(target->canSetOfCardsCanBeMovedOrBuiltOn(top(target, 0), top(target, 1), target->buildStackOption, 1),
              row.expected);
}

// Colour and rank must both pass, so most refusals break just one of them: 6D on 7H has the right
// rank and the wrong colour, 5H on 7S the reverse. Suit rotation has a direction, since a club
// goes on a heart but a heart does not go on a club. Wrap joins king and ace in both directions.
// In the ace-seven order an ace takes a 2 or a 7, but not a 3.
INSTANTIATE_TEST_SUITE_P(
    Builds, BuildRuleTest,
    ::testing::Values(
        BuildCase{"RedSixOnBlackSeven", "alternatingColours", "decreasingNumbers", false, 1, "7S", "6H", true},
        BuildCase{"RedSixOnRedSeven", "alternatingColours", "decreasingNumbers", false, 1, "7H", "6D", false},
        BuildCase{"BlackSixOnBlackSeven", "alternatingColours", "decreasingNumbers", false, 1, "7S", "6C", false},
        BuildCase{"FiveOnSeven", "alternatingColours", "decreasingNumbers", false, 1, "7S", "5H", false},
        BuildCase{"SameColourPasses", "sameColour", "decreasingNumbers", false, 1, "7S", "6C", true},
        BuildCase{"SameColourRefusesRed", "sameColour", "decreasingNumbers", false, 1, "7S", "6H", false},
        BuildCase{"SameSuitUp", "sameSuit", "increasingNumbers", false, 1, "AH", "2H", true},
        BuildCase{"SameSuitOtherSuit", "sameSuit", "increasingNumbers", false, 1, "AH", "2D", false},
        BuildCase{"AnyColour", "anyColour", "decreasingNumbers", false, 1, "7S", "6S", true},
        BuildCase{"OtherSuitPasses", "anySuitExceptSame", "decreasingNumbers", false, 1, "5H", "4D", true},
        BuildCase{"OtherSuitRefusesSame", "anySuitExceptSame", "decreasingNumbers", false, 1, "5H", "4H", false},
        BuildCase{"ClubOnHeart", "suitRotation", "ignoreNumbers", false, 1, "5H", "9C", true},
        BuildCase{"HeartOnClub", "suitRotation", "ignoreNumbers", false, 1, "5C", "9H", false},
        BuildCase{"SpadeOnDiamond", "suitRotation", "ignoreNumbers", false, 1, "5D", "2S", true},
        BuildCase{"KingOnAceWithWrap", "anyColour", "decreasingNumbers", true, 1, "AS", "KH", true},
        BuildCase{"KingOnAceWithoutWrap", "anyColour", "decreasingNumbers", false, 1, "AS", "KH", false},
        BuildCase{"AceOnKingWithWrap", "anyColour", "increasingNumbers", true, 1, "KS", "AH", true},
        BuildCase{"AceOnKingWithoutWrap", "anyColour", "increasingNumbers", false, 1, "KS", "AH", false},
        BuildCase{"BothWaysDown", "anyColour", "increasingAndDecreasingNumbers", true, 1, "6S", "5H", true},
        BuildCase{"BothWaysUp", "anyColour", "increasingAndDecreasingNumbers", true, 1, "4S", "5H", true},
        BuildCase{"BothWaysKingOnAce", "anyColour", "increasingAndDecreasingNumbers", true, 1, "AS", "KH", true},
        BuildCase{"BothWaysAceOnKing", "anyColour", "increasingAndDecreasingNumbers", true, 1, "KS", "AH", true},
        BuildCase{"BothWaysNotTwoApart", "anyColour", "increasingAndDecreasingNumbers", true, 1, "7S", "5H", false},
        BuildCase{"SevenOnAce", "anyColour", "aceSevenIncreasingNumbers", false, 1, "AS", "7H", true},
        BuildCase{"TwoOnAce", "anyColour", "aceSevenIncreasingNumbers", false, 1, "AS", "2H", true},
        BuildCase{"ThreeOnAce", "anyColour", "aceSevenIncreasingNumbers", false, 1, "AS", "3H", false},
        BuildCase{"StepOfTwo", "anyColour", "decreasingNumbers", false, 2, "9S", "7H", true},
        BuildCase{"StepOfTwoRefusesOne", "anyColour", "decreasingNumbers", false, 2, "8S", "7H", false},
        BuildCase{"IgnoreNumbers", "anyColour", "ignoreNumbers", false, 1, "2S", "JH", true},
        BuildCase{"CannotBuild", "cannotBuildCards", "decreasingNumbers", false, 1, "7S", "6H", false},
        BuildCase{"CannotBuildUnlessSpace", "cannotBuildCardsUnlessSpace", "decreasingNumbers", false, 1, "7S", "6H",
                  false},
        BuildCase{"OnFaceDownRefusedByDefault", "anyColour", "ignoreNumbers", false, 1, "#7S", "6H", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LineRulesTest, SpacesFollowCardInSpaceAndTheSuitList)
{
    Line *columns = rules([](Line &made) {
        made.setCardInSpace(Line::ALLOW_ONLY_KING_AT_POSITION);
        made.buildStackOption = Line::ALTERNATING_COLOURS;
    });
    Line *other = rules([](Line &) {});
    // The king lies under the queen, so the head of the pile starts a run of two and its top card
    // is a queen.
    deal(other, 0, "KS QH");
    EXPECT_TRUE(columns->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, other->getPlaceholder(0).headItem(),
                                                          columns->buildStackOption, 2))
        << "an empty column takes a king-headed run";
    // The queen alone is refused by the same empty column, so it is the lowest card of the run
    // that decides.
    EXPECT_FALSE(columns->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(other, 0), columns->buildStackOption, 1));

    Line *foundation = rules([](Line &made) {
        made.setCardInSpace(1);
        made.buildStackOption = Line::SAME_SUIT;
        made.buildMoveStackNumbersOption = Line::INCREASING_NUMBERS;
        made.maxNumberOfCards = 13;
        made.restrictedSuits = {Line::HEART};
    });
    deal(other, 1, "AD");
    // Fetched before the ace of hearts is dealt on top of it, because top() would then return the
    // other ace.
    Card *aceOfDiamonds = top(other, 1);
    deal(other, 1, "AH");
    EXPECT_TRUE(foundation->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(other, 1), Line::SAME_SUIT, 1));
    // The rank is right for the empty pile, so the suit list alone causes the refusal.
    EXPECT_FALSE(foundation->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, aceOfDiamonds, Line::SAME_SUIT, 1));
    deal(foundation, 0, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH");
    deal(other, 0, "2H");
    // The suit matches and the pile has room for one more card, but a queen needs the king next.
    EXPECT_FALSE(foundation->canSetOfCardsCanBeMovedOrBuiltOn(top(foundation, 0), top(other, 0), Line::SAME_SUIT, 1));
    deal(foundation, 0, "KH");
    deal(other, 0, "AH");
    EXPECT_FALSE(foundation->canSetOfCardsCanBeMovedOrBuiltOn(top(foundation, 0), top(other, 0), Line::SAME_SUIT, 1))
        << "a full foundation takes nothing";

    Line *none = rules([](Line &made) { made.setCardInSpace(Line::ALLOW_NO_CARDS_AT_POSITION); });
    EXPECT_FALSE(none->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(other, 0), Line::ANY_COLOUR, 1));

    Line *source = rules([](Line &) {});
    // Ties the empty piles of this line to cards lying in the source line. The 5C from there is
    // accepted, and the ace of the same rule set from elsewhere is not.
    Line *fromSource = rules([&](Line &made) { made.canInSpaceMustComeFromPlaceholders = source; });
    deal(source, 0, "5C");
    EXPECT_TRUE(fromSource->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(source, 0), Line::ANY_COLOUR, 1));
    EXPECT_FALSE(fromSource->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(other, 0), Line::ANY_COLOUR, 1));
}

// One question about free spaces. A run may be one card longer than the number of spaces, because
// the last card goes straight to its destination.
struct SpaceCase
{
    const char *name;
    // Rule for the empty piles of the receiving line. 0 lets any card in and 13 only kings, which
    // decides whether those piles count as free spaces.
    int cardInSpace;
    int relatedSpaces; // empty piles of a related line that takes any card; -1: no related line
    int emptyPiles;    // empty piles of the receiving line besides the source pile and the target pile
    bool intoSpace;
    // Whether the run starts at the bottom of its pile. If not, a 3C lies under it and the source
    // pile does not become empty.
    bool runFromBottom;
    int runLength;
    bool expected;
};

class FreeSpaceTest : public LineRulesTest, public ::testing::WithParamInterface<SpaceCase>
{
};

TEST_P(FreeSpaceTest, RunsNeedOneSpacePerCard)
{
    const SpaceCase &row = GetParam();
    Line *related = nullptr;
    if (row.relatedSpaces >= 0) {
        // One pile more than the free ones wanted, because the last pile gets a card.
        // relatedSpaces 2 makes three piles with two of them empty.
        related = rules([&](Line &made) { made.numberOfPlaceholders = std::max(1, row.relatedSpaces + 1); });
        deal(related, related->numberOfPlaceholders - 1, "2D"); // one cell in use
    }
    // Pile 0 holds the run and pile 1 is the destination. The extra piles stay empty.
    const int piles = 2 + row.emptyPiles;
    Line *target = rules(
        [&](Line &made) {
            made.setCardInSpace(row.cardInSpace);
            // Any colour and any rank will do, so that only the number of spaces can cause a
            // refusal.
            made.buildStackOption = Line::ANY_COLOUR;
            made.buildMoveStackNumbersOption = Line::IGNORE_NUMBERS;
            made.needSpaceToMoveCards = true;
            made.relatedPlaceholders = related;
        },
        piles);
    // The king comes first, so the run also passes the rule of a kings-only column.
    static const char *const runCards[] = {"KS", "QH", "JS", "TH", "9S"};
    QStringList run;
    for (int i = 0; i < row.runLength; ++i)
        run << QString::fromLatin1(runCards[i]);
    deal(target, 0, (row.runFromBottom ? QString() : QStringLiteral("3C ")) + run.join(QLatin1Char(' ')));
    // Without this card the destination would itself be an empty pile.
    if (!row.intoSpace)
        deal(target, 1, "8D");
    // Index 1 skips the 3C that lies under the run.
    Card *placed = run.isEmpty() ? nullptr : target->getPlaceholder(0).getItemAt(row.runFromBottom ? 0 : 1);
    EXPECT_EQ(target->canSetOfCardsCanBeMovedOrBuiltOn(row.intoSpace ? nullptr : top(target, 1), placed,
                                                       target->buildStackOption, row.runLength),
              row.expected);
}

// Two spaces carry 2 + 1 = 3 cards onto a card. Into one of two spaces the limit drops to 2,
// because the destination can no longer help. The same move from the bottom of a pile allows 3,
// one more, as the run leaves its own pile empty. Kings-only columns do not count as spaces, so
// two of them do not even let a run of two through.
INSTANTIATE_TEST_SUITE_P(
    Spaces, FreeSpaceTest,
    ::testing::Values(
        SpaceCase{"ThreeOntoACardWithTwoSpaces", 0, -1, 2, false, false, 3, true},
        SpaceCase{"FourOntoACardWithTwoSpaces", 0, -1, 2, false, false, 4, false},
        SpaceCase{"ThreeIntoOneOfTwoSpaces", 0, -1, 1, true, false, 3, false},
        SpaceCase{"TwoIntoOneOfTwoSpaces", 0, -1, 1, true, false, 2, true},
        SpaceCase{"ThreeIntoASpaceFromThePileBottom", 0, -1, 1, true, true, 3, true},
        SpaceCase{"RelatedCellsCount", 0, 2, 0, false, false, 3, true},
        SpaceCase{"RelatedCellsRunTooLong", 0, 2, 0, false, false, 4, false},
        // kings only: the empty column was never counted, so it is not taken off again
        SpaceCase{"KingRunIntoKingsOnlySpaceWithOneCell", 13, 1, 0, true, false, 2, true},
        SpaceCase{"KingRunIntoKingsOnlySpaceTooLong", 13, 1, 0, true, false, 3, false},
        SpaceCase{"KingsOnlyColumnsAreNoSpaces", 13, -1, 2, false, false, 2, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LineRulesTest, SameLineBanFaceDownLowerAndTheFirstCardRule)
{
    Line *noShuffle = rules([](Line &made) {
        made.buildStackOption = Line::ANY_COLOUR;
        made.buildMoveStackNumbersOption = Line::IGNORE_NUMBERS;
        made.canMoveCardsBetweenPlaceholders = false;
    });
    Line *other = rules([](Line &) {});
    deal(noShuffle, 0, "7S");
    deal(noShuffle, 1, "6H");
    deal(other, 0, "6D");
    // The ban covers moves between the line's own piles only: 6H from pile 1 is refused, while 6D
    // from another line may still land on the same 7S.
    EXPECT_FALSE(noShuffle->canSetOfCardsCanBeMovedOrBuiltOn(top(noShuffle, 0), top(noShuffle, 1), Line::ANY_COLOUR, 1));
    EXPECT_TRUE(noShuffle->canSetOfCardsCanBeMovedOrBuiltOn(top(noShuffle, 0), top(other, 0), Line::ANY_COLOUR, 1));

    Line *onBacks = rules([](Line &made) {
        made.buildStackOption = Line::SAME_SUIT;
        made.allowBuildingOnTurnedOverCards = true;
    });
    deal(onBacks, 0, "#2C");
    // A face-down card takes the 6D although the suit differs and the ranks are far apart, so the
    // build rule is not applied to it.
    EXPECT_TRUE(onBacks->canSetOfCardsCanBeMovedOrBuiltOn(top(onBacks, 0), top(other, 0), Line::SAME_SUIT, 1));

    Line *firstCard = rules([](Line &made) {
        made.setCardInSpace(Line::ALLOW_ANY_CARD_ON_FIRST_CARD);
        made.buildStackOption = Line::SAME_SUIT;
    });
    deal(firstCard, 0, "2C");
    // The build option is same suit, yet the 6D may cover the 2C because the 2C is alone in its
    // pile. Once the 3C lies on it the build option counts again.
    EXPECT_TRUE(firstCard->canSetOfCardsCanBeMovedOrBuiltOn(top(firstCard, 0), top(other, 0), Line::SAME_SUIT, 1))
        << "the first card of a pile takes any card";
    deal(firstCard, 0, "3C");
    EXPECT_FALSE(firstCard->canSetOfCardsCanBeMovedOrBuiltOn(top(firstCard, 0), top(other, 0), Line::SAME_SUIT, 1));
    EXPECT_FALSE(firstCard->canSetOfCardsCanBeMovedOrBuiltOn(nullptr, top(other, 0), Line::SAME_SUIT, 1))
        << "an empty pile takes nothing";
}

struct PickUpCase
{
    const char *name;
    const char *moveOption;
    int cardInSpace;
    // Pile size at which the line counts as full; -1 sets no limit.
    int maxCards;
    const char *pile;
    int index;
    // Whether some other card is already selected. Some rules allow a card only as the second half
    // of such a pair.
    bool anotherSelected;
    bool expected;
};

class PickUpTest : public LineRulesTest, public ::testing::WithParamInterface<PickUpCase>
{
};

TEST_P(PickUpTest, WhatCanBePickedUp)
{
    // The index counts from the bottom of the pile, and the run to be lifted is that card with
    // those above it.
    const PickUpCase &row = GetParam();
    Line *target = rules([&](Line &made) {
        made.moveStackOption = QString::fromLatin1(row.moveOption);
        made.setCardInSpace(row.cardInSpace);
        made.maxNumberOfCards = row.maxCards;
    });
    deal(target, 0, QString::fromLatin1(row.pile));
    EXPECT_EQ(target->canCardBeMoved(target->getPlaceholder(0).getItemAt(row.index), row.anotherSelected), row.expected);
}

// A top card can be lifted even when runs cannot, which is why cannotMoveCards accepts index 1 of
// two cards and refuses index 0. A face-down card is accepted on top and refused under others. A
// full pile of three gives up its top card but no run. With -2, the first-card rule, the lone 9S
// can be picked up only while another card is selected.
INSTANTIATE_TEST_SUITE_P(
    PickUps, PickUpTest,
    ::testing::Values(
        PickUpCase{"AlternatingRun", "alternatingColours", 0, -1, "#5C 9S 8H 7C", 1, false, true},
        PickUpCase{"TopCard", "alternatingColours", 0, -1, "#5C 9S 8H 7C", 3, false, true},
        PickUpCase{"FaceDownUnderOthers", "alternatingColours", 0, -1, "#5C 9S 8H 7C", 0, false, false},
        PickUpCase{"FaceDownOnTop", "alternatingColours", 0, -1, "9S #5C", 1, false, true},
        PickUpCase{"BrokenRun", "alternatingColours", 0, -1, "9S 8S", 0, false, false},
        PickUpCase{"FullPileKeepsItsRun", "alternatingColours", 0, 3, "9S 8H 7C", 1, false, false},
        PickUpCase{"FullPileTopCard", "alternatingColours", 0, 3, "9S 8H 7C", 2, false, true},
        PickUpCase{"CannotSelect", "cannotSelectCards", 0, -1, "9S", 0, true, false},
        PickUpCase{"UnlessAnotherAlone", "cannotSelectCardsUnlessAnotherCardSelected", 0, -1, "9S", 0, false, false},
        PickUpCase{"UnlessAnotherWithOne", "cannotSelectCardsUnlessAnotherCardSelected", 0, -1, "9S", 0, true, true},
        PickUpCase{"CannotMoveTop", "cannotMoveCards", 0, -1, "9S 8H", 1, false, true},
        PickUpCase{"CannotMoveRun", "cannotMoveCards", 0, -1, "9S 8H", 0, false, false},
        PickUpCase{"OneCardOnlyRun", "cannotMoveMoreThanOneCard", 0, -1, "9S 8H", 0, false, false},
        PickUpCase{"OrderDoesNotMatter", "cardOrderDoesNotMatter", 0, -1, "9S 2S KD", 0, false, true},
        PickUpCase{"AnywhereInList", "canMoveOneCardAnywhereInList", 0, -1, "9S 2S KD", 1, false, true},
        PickUpCase{"FirstCardRuleAlone", "alternatingColours", -2, -1, "9S", 0, false, false},
        PickUpCase{"FirstCardRuleWithSelection", "alternatingColours", -2, -1, "9S", 0, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LineRulesTest, RunsLongerThanTheSpacesCannotBePickedUp)
{
    Line *target = rules(
        [](Line &made) {
            made.moveStackOption = Line::ALTERNATING_COLOURS;
            made.needSpaceToMoveCards = true;
        },
        3);
    deal(target, 0, "9S 8H 7C");
    // Fills pile 2, so that pile 1 is the one free space.
    deal(target, 2, "2D");
    EXPECT_TRUE(target->canCardBeMoved(target->getPlaceholder(0).getItemAt(1), false)) << "two cards, one space";
    // The run is the whole pile, but the pile it would leave empty is not counted as a space when
    // picking up.
    EXPECT_FALSE(target->canCardBeMoved(target->getPlaceholder(0).getItemAt(0), false)) << "three cards, one space";
    // Selecting at the 8H returns that card and the 7C above it, the same run that was just
    // allowed.
    EXPECT_EQ(target->selectCards(target->getPlaceholder(0).getItemAt(1)).length(), 2);
}

struct DropCase
{
    const char *name;
    const char *direction;
    const char *stackDirection;
    // Position of the card's top-left corner relative to the origin of pile 0.
    QPointF cardOffset;
    int expected;
};

class DropPileTest : public LineRulesTest, public ::testing::WithParamInterface<DropCase>
{
};

// The card does not belong to any pile of the line, so only its position can decide.
TEST_P(DropPileTest, PileUnderTheCardsCorner)
{
    const DropCase &row = GetParam();
    Line *target = line(
        [&](Line &made) {
            made.numberOfPlaceholders = 4;
            made.gapBetweenPlaceholders = 10;
            made.direction = QString::fromLatin1(row.direction);
            made.stackDirection = QString::fromLatin1(row.stackDirection);
        },
        100, 50);
    Card *dropped = card("5H");
    dropped->setPos(QPointF(100, 50) + row.cardOffset);
    EXPECT_EQ(target->getPlaceholderNumber(dropped), row.expected);
}

// A row not fanned along its own direction rounds to the nearest pile: 100 is 19 past pile 1 and
// stays there, 125 is 44 past it and goes to pile 2. Results are held between 0 and the last pile.
// The vertical pitch is 97 + 10 = 107, so 170 lies 63 past pile 1, more than half, and gives pile
// 2. For the vertical fan at 200 the card covers 4 units of pile 1 and 83 of pile 2.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropPileTest,
    ::testing::Values(
        // pitch 81; remainders 19 and 44 against the half pitch 40.5
        DropCase{"NearestPileBelowHalf", "horizontal", "down", {100, 0}, 1},
        DropCase{"NearestPileAboveHalf", "horizontal", "down", {125, 0}, 2},
        DropCase{"LeftOfTheAreaIsPileZero", "horizontal", "down", {-30, 0}, 0},
        DropCase{"BeyondTheLastPile", "horizontal", "down", {900, 0}, 3},
        // a card over the gap between two empty fanned piles: 2 units over pile 1, 59 over pile 2
        DropCase{"FannedAlongTakesThePileMostOverlapped", "horizontal", "right", {150, 0}, 2},
        DropCase{"VerticalPitchIs107", "vertical", "right", {0, 170}, 2},
        DropCase{"VerticalFannedDownTakesThePileMostOverlapped", "vertical", "down", {0, 200}, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// A row of fans to the right 161 units apart: fan 0 of six cards reaches 146
// units past its origin, fan 1 holds three. Each drop is the card's left edge
// against the origin of a fan.
TEST_F(LineRulesTest, ADropOnARightFannedRowGoesToTheFanTheCardOverlapsMost)
{
    Line *fans = line([](Line &made) {
        made.numberOfPlaceholders = 4;
        made.gapBetweenPlaceholders = 90;
        made.stackDirection = Line::RIGHT;
        made.cardOverlapAmount = 15;
    });
    deal(fans, 0, "AH 2H 3H 4H 5H 6H");
    deal(fans, 1, "AC 2C 3C");
    // Five steps of 15 make 75, which shows the fan is not squeezed. The distances below hold only
    // for that full step.
    ASSERT_EQ(top(fans, 0)->x() - fans->pileOrigin(0).x(), 75);
    struct Drop
    {
        const char *name;
        int fan;
        qreal offset;
        int expected;
    };
    // The card is 71 wide. At 90 it spans 90 to 161 and covers 56 units of fan 0, which ends at
    // 146, while fan 1 only begins at 161. The nearest origin would wrongly be fan 1, as it is 71
    // away and fan 0 is 90. At 45 into fan 1 the card covers 56 of that fan's 101 units. The last
    // drop touches no fan and still gives the last one.
    for (const Drop &drop : {Drop{"5 left of fan 2, almost wholly over it", 2, -5, 2},
                             Drop{"20 left of fan 2", 2, -20, 2},
                             Drop{"onto fan 1's top card", 1, 45, 1},
                             Drop{"onto the long fan 0's top card, nearer fan 1's origin", 0, 90, 0},
                             Drop{"past the last fan", 3, 120, 3}}) {
        Card *dropped = card("KS");
        dropped->setPos(fans->pileOrigin(drop.fan) + QPointF(drop.offset, 0));
        EXPECT_EQ(fans->getPlaceholderNumber(dropped), drop.expected) << drop.name;
    }
    // A card lifted off fan 0 over fan 1: its own fan counts only the cards below it.
    Card *lifted = top(fans, 0);
    // The card now spans 131 to 202. The five cards left in fan 0 end at 4 * 15 + 71 = 131, so
    // that fan has no overlap, and fan 1 is covered by 41 units.
    lifted->setPos(fans->pileOrigin(1) + QPointF(-30, 0));
    EXPECT_EQ(fans->getPlaceholderNumber(lifted), 1);
}

TEST_F(LineRulesTest, DropAreaAndDropTests)
{
    Line *target = rules([](Line &made) {
        made.buildStackOption = Line::ALTERNATING_COLOURS;
        made.moveStackOption = Line::ALTERNATING_COLOURS;
    });
    Card *probe = card("5H");
    const QRectF area = target->placeholdersArea;
    // Puts the card's centre on the top right corner of the area, which tests two edges at once.
    // Half a unit further right is already outside.
    probe->setPos(area.right() - Card::WIDTH / 2.0, area.top() - Card::HEIGHT / 2.0);
    EXPECT_TRUE(target->isCardInPlaceholderArea(probe)) << "a centre on the edge is inside";
    probe->setPos(probe->pos() + QPointF(0.5, 0));
    EXPECT_FALSE(target->isCardInPlaceholderArea(probe));

    deal(target, 0, "9S 8H");
    // The 8H alone is taken as the run and placed over the origin of the pile it still belongs to.
    const ListHead<Card *> picked = run(target, 0, 1);
    picked.headItem()->setPos(target->pileOrigin(0));
    EXPECT_EQ(target->canCardsBeAdded(picked), nullptr) << "back on its own pile is no move";
}

TEST_F(LineRulesTest, LineSearchSkipsTheOwnPileAndHonoursNoWrap)
{
    Line *target = rules(
        [](Line &made) {
            made.buildStackOption = Line::ANY_COLOUR;
            made.buildMoveStackNumbersOption = Line::IGNORE_NUMBERS;
        },
        3);
    // The 5H lies in the last of three piles, and the search begins with the pile after the card's
    // own.
    deal(target, 2, "5H");
    EXPECT_EQ(target->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(top(target, 2)), true), nullptr)
        << "with noWrap a search that starts past the last pile finds nothing";
    // With wrapping allowed the search continues at pile 0. That pile is empty and takes any card,
    // so the line is found and the pile number is 0.
    EXPECT_EQ(target->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(top(target, 2))), target);
    EXPECT_EQ(target->getPlaceholderNumberFindNumber(ListHead<Card *>(top(target, 2))), 0);

    auto *group = new PlaceholdersArray(table);
    // The link is made in both directions: the line points to its group here, and the group gets
    // the line by push.
    Line *cells = rules([&](Line &made) { made.groupOfPlaceholders = group; });
    group->push(cells);
    deal(cells, 0, "7C 6D");
    // The two cards would be welcome by the build rule and by the empty piles, so the refusal
    // comes from the group. The 6D on its own starts at index 1 and is let through.
    EXPECT_EQ(target->canCardBeAddedToAnyPlaceholder(run(cells, 0, 0)), nullptr)
        << "a run from another group is refused before any pile is tested";
    EXPECT_EQ(target->canCardBeAddedToAnyPlaceholder(run(cells, 0, 1)), target) << "a single card may come";
}

} // namespace
