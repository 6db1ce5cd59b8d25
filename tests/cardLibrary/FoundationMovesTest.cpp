/*
 * Checks which cards the table may send to the foundations by itself, and that cards sent home can
 * be undone as a step. The probe engines open protected checks of CardEngine, so most tests ask a
 * check directly instead of playing towards it. A position is built by hand: foundations() resets
 * and fills the foundations, take() finds a free card, and moveTo() lays it on a pile without
 * asking the rules. The foundations come first, since filling them forgets which cards were taken
 * before.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"

#include <QSet>

namespace {

using Line = LineOfCardPlaceholders;

// The safety test's parts opened for the tests; packs and the tableau's build rule by row.
class SafetyProbe : public MiniKlondike
{
public:
    using MiniKlondike::MiniKlondike;
    using CardEngine::buildCardsOption;
    using CardEngine::clearUndoArray;
    using CardEngine::checkIfKingToAceSetOfCardsBeMovedToFinalSlots;
    using CardEngine::checkIfMutlipleCardsCanMoveToTheSameSlot;
    using CardEngine::checkIfOtherFinalSlotsContainEnoughCards;
    using CardEngine::moveKingsToBottomOfTemporarySlots;
};

// Two ace-high packs (ranks 2 to 14): foundations start at the two and end at the ace.
class AceHighProbe : public CardEngine
{
public:
    AceHighProbe()
    {
        numberOfPacks = 2;
        numbersArray = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    }
    using CardEngine::checkIfOtherFinalSlotsContainEnoughCards;

protected:
    void setupSubclass() override
    {
        addTurnoverPile(12, 12);
        addColumns(0, Line::SAME_SUIT, Line::SAME_SUIT, 10, 10, Line::FLIP_OVER_ALL_CARDS, 12, 240);
        for (int i = 0; i < suits.size(); ++i)
            addFinalSlot(100 + 75 * i, 12, {suits.at(i).first}, QString(), QString(), 2);
    }
    // Each card starts in the turnover pile whatever its index, so the columns stay empty until a
    // test moves cards there.
    void addCardStart(int, Card *card) override { addCardToTurnoverPile(card); }
};

class FoundationMovesTest : public EngineFixture
{
protected:
    // Empties every foundation onto the stock, then fills them as given (foundation index, "AH 2H").
    void foundations(const std::vector<std::pair<int, const char *>> &fills)
    {
        TableDriver &d = *driver;
        taken.clear();
        // Emptying comes before filling because take() passes over cards that lie on a foundation.
        // The loop relies on foundation() giving null past the last index.
        for (int index = 0; Line *line = d.foundation(index); ++index) {
            while (Card *card = line->getPlaceholder(0).tailItem())
                moveTo(card, d.stock(), 0);
        }
        for (const auto &[index, cards] : fills) {
            for (const QString &text : QString::fromLatin1(cards).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                moveTo(take(text), d.foundation(index), 0);
        }
    }
    // A card of that rank and suit not yet on a foundation.
    Card *take(const QString &text)
    {
        const auto written = CardNotation::parse(text);
        // The notation reads an ace as 1, but an ace-high deck holds it as 14, so aceHigh must be
        // set before an ace is asked for.
        const int number = written.number == 1 && aceHigh ? 14 : written.number;
        for (Card *card : driver->allCards()) {
            if (card->number == number && card->suit == written.suit && card->lineOfPlaceholders != foundationGroup()
                && !taken.contains(card)) {
                taken.insert(card);
                return card;
            }
        }
        return nullptr;
    }
    PlaceholdersArray *foundationGroup() { return driver->foundation(0)->groupOfPlaceholders; }
    void moveTo(Card *card, Line *line, int pile)
    {
        card->placeholders->removeCards({card});
        if (card->showingBack())
            card->turnover();
        line->addCard(card, pile, false, -1, true, false);
    }
    bool aceHigh = false;
    QSet<Card *> taken;
};

TEST_F(FoundationMovesTest, CardsSentHomeBeforeTheFirstStepCanBeUndone)
{
    // Enter, or a click that moves nothing but lets the automatic moves run, right after the deal.
    start();
    Card *ace = take(QStringLiteral("AH"));
    moveTo(ace, driver->columns(), 0);
    driver->settle();
    const QString dealt = driver->piles();
    engine->addAnyCardsPossibleToFinalSlots(false);
    // Without this check the test could pass on an ace that never left its column, since the piles
    // would then equal dealt anyway.
    ASSERT_EQ(ace->placeholders, driver->foundation(0));
    EXPECT_EQ(engine->undoNumber, 0) << "the cards make a step of their own";
    engine->undo();
    EXPECT_EQ(driver->piles(), dealt);
}

// Foundations 0 to 3 stand for hearts, diamonds, clubs and spades; with two packs, 4 is the second
// one for hearts. send is the answer expected for card once fills are laid.
struct SafetyCase
{
    const char *name;
    int packs;
    const char *buildOption;
    std::vector<std::pair<int, const char *>> fills;
    const char *card;
    bool send;
};

class SafetyTest : public FoundationMovesTest, public ::testing::WithParamInterface<SafetyCase>
{
};

TEST_P(SafetyTest, WhatTheTableSendsHomeByItself)
{
    const SafetyCase &row = GetParam();
    SafetyProbe *t = start<SafetyProbe>(MiniKlondike::Options{.packs = row.packs});
    // Replaces the build rule after the deal, so one engine class serves all rows; it has to be
    // set before the check reads it.
    t->buildCardsOption = QString::fromLatin1(row.buildOption);
    foundations(row.fills);
    Card *card = take(QString::fromLatin1(row.card));
    ASSERT_NE(card, nullptr);
    moveTo(card, driver->columns(), 0);
    EXPECT_EQ(t->checkIfOtherFinalSlotsContainEnoughCards(card), row.send);
}

// Most limits lie two ranks below the card. By alternating colours a black five needs both red
// foundations at three or more. By same suit with two packs, the six of hearts goes when the other
// heart foundation is at four, not at three or empty. By same colour the five of clubs waits while
// spades are at the ace. By suit rotation the card's own suit decides: the five of diamonds goes
// with diamonds at three, though hearts are at two.
INSTANTIATE_TEST_SUITE_P(
    Safety, SafetyTest,
    ::testing::Values(
        SafetyCase{"AlternatingBlackFiveGoesWhenBothRedsHoldThree", 1, "alternatingColours",
                   {{0, "AH 2H 3H"}, {1, "AD 2D 3D"}, {2, "AC 2C 3C 4C"}}, "5C", true},
        SafetyCase{"AlternatingBlackFiveWaitsForARedThree", 1, "alternatingColours",
                   {{0, "AH 2H 3H"}, {1, "AD 2D"}, {2, "AC 2C 3C 4C"}}, "5C", false},
        SafetyCase{"AlternatingEmptyRedFoundationHoldsIt", 1, "alternatingColours", {{0, "AH 2H 3H"}, {2, "AC 2C 3C 4C"}},
                   "5C", false},
        SafetyCase{"TheStartRankAlwaysGoes", 2, "sameSuit", {}, "AH", true},
        SafetyCase{"TheRankAfterTheStartGoes", 1, "alternatingColours", {{0, "AH"}}, "2H", true},
        SafetyCase{"CannotBuildSendsEverything", 1, "cannotBuildCards", {{0, "AH 2H 3H 4H"}}, "5H", true},
        SafetyCase{"SameSuitOnePackSends", 1, "sameSuit", {{0, "AH 2H 3H 4H"}}, "5H", true},
        SafetyCase{"SameSuitOtherHeartFoundationEmpty", 2, "sameSuit", {{0, "AH 2H 3H 4H 5H"}}, "6H", false},
        SafetyCase{"SameSuitOtherHeartTwoBehind", 2, "sameSuit", {{0, "AH 2H 3H 4H 5H"}, {4, "AH 2H 3H 4H"}}, "6H", true},
        SafetyCase{"SameSuitOtherHeartThreeBehind", 2, "sameSuit", {{0, "AH 2H 3H 4H 5H"}, {4, "AH 2H 3H"}}, "6H", false},
        SafetyCase{"AnyColourWaitsForEveryFoundation", 1, "anyColour",
                   {{0, "AH 2H 3H"}, {1, "AD 2D 3D"}, {2, "AC 2C 3C"}}, "4S", false},
        SafetyCase{"AnyColourSendsWhenAllAreClose", 1, "anyColour",
                   {{0, "AH 2H 3H"}, {1, "AD 2D"}, {2, "AC 2C 3C"}, {3, "AS 2S 3S"}}, "4H", true},
        SafetyCase{"SameColourWaitsForTheOtherBlack", 1, "sameColour", {{2, "AC 2C 3C 4C"}, {3, "AS"}}, "5C", false},
        SafetyCase{"SuitRotationNeedsItsOwnSuitTwoBelow", 1, "suitRotation", {{0, "AH 2H 3H"}}, "5H", true},
        SafetyCase{"SuitRotationHoldsOtherwise", 1, "suitRotation", {{0, "AH 2H"}, {1, "AD 2D 3D"}}, "5D", true},
        SafetyCase{"SuitRotationWithoutTheCardTwoBelow", 1, "suitRotation", {{0, "AH 2H"}}, "5H", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FoundationMovesTest, CardsSentHomeBeforeTheFirstActionAreOneUndoableStep)
{
    auto *table = new MiniKlondike();
    // The order of the cards is fixed before adopt(), after which the table is already dealt.
    table->allCardsRandom = DeckOrder::dealing({{0, "AH"}});
    adopt(table);
    const QString dealt = driver->piles();
    table->addAnyCardsPossibleToFinalSlots(); // the Enter key, which opens no step of its own
    EXPECT_EQ(CardNotation::pile(driver->foundation(0), 0), QStringLiteral("AH"));
    table->undo();
    EXPECT_EQ(driver->piles(), dealt);
}

// The check weighs equal cards against the foundations ready for them. At first a single four of
// hearts is open to two fives, so they wait. The second call to foundations() leaves the columns
// alone, so the same two fives then face two fours.
TEST_F(FoundationMovesTest, EqualCardsCompetingForFewerFoundationsWait)
{
    SafetyProbe *t = start<SafetyProbe>(MiniKlondike::Options{.packs = 2});
    foundations({{0, "AH 2H 3H 4H"}});
    Card *first = take("5H");
    moveTo(first, driver->columns(), 0);
    Card *second = take("5H");
    moveTo(second, driver->columns(), 1);
    EXPECT_TRUE(t->checkIfMutlipleCardsCanMoveToTheSameSlot(first)) << "two fives of hearts, one foundation for them";
    foundations({{0, "AH 2H 3H 4H"}, {4, "AH 2H 3H 4H"}});
    EXPECT_FALSE(t->checkIfMutlipleCardsCanMoveToTheSameSlot(first)) << "two foundations: both may go";
    Card *ace = take("AC");
    moveTo(ace, driver->columns(), 2);
    EXPECT_FALSE(t->checkIfMutlipleCardsCanMoveToTheSameSlot(ace)) << "a start-rank card always goes";
}

TEST_F(FoundationMovesTest, AceHighLimitsStayWithinTheRanksInPlay)
{
    aceHigh = true;
    AceHighProbe *t = start<AceHighProbe>();
    // Both heart foundations near the top: the ace (14) on a king must not be held for good.
    foundations({{0, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"}, {4, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"}});
    Card *ace = take("AH");
    ASSERT_EQ(ace->number, 14);
    moveTo(ace, driver->columns(), 0);
    // The second heart foundation ends at the queen, 12, which is exactly two below the ace's 14,
    // so the ace may go.
    EXPECT_TRUE(t->checkIfOtherFinalSlotsContainEnoughCards(ace));
}

// The run leaves the column as a whole: the king, laid first, is still the bottom card on the
// foundation. The undo array is cleared after the position is built, so the one entry found in the
// current step comes from this call.
TEST_F(FoundationMovesTest, AFinishedSuitGoesHomeInOneRecord)
{
    SafetyProbe *t = start<SafetyProbe>();
    TableDriver &d = *driver;
    foundations({});
    Line *columns = d.columns();
    while (Card *card = columns->getPlaceholder(0).tailItem())
        moveTo(card, d.stock(), 0);
    for (const char *text : {"KH", "QH", "JH", "TH", "9H", "8H", "7H", "6H", "5H", "4H", "3H", "2H", "AH"})
        moveTo(take(QString::fromLatin1(text)), columns, 0);
    t->clearUndoArray();
    const int moves = t->moves;
    t->checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    EXPECT_EQ(columns->getPlaceholder(0).length(), 0);
    EXPECT_EQ(d.foundation(0)->getPlaceholder(0).length(), 13);
    EXPECT_EQ(CardNotation::write(d.foundation(0)->getPlaceholder(0).headItem()), QStringLiteral("KH"));
    EXPECT_EQ(t->moves, moves) << "it counts no move of its own";
    EXPECT_EQ(t->undoArray.at(t->undoNumber).size(), 1u);
}

} // namespace
