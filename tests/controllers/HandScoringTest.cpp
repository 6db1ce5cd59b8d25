/*
 * Checks the hand evaluation behind Poker Square and Cribbage Square without dealing a game. Hands
 * are written as short texts, parsed into cards and passed to the scoring functions, and the
 * results are compared with tables. Poker hands are read with aces as 14 and cribbage hands with
 * aces as 1, so the flag given to the parser has to match the game. Cribbage rows check each count
 * separately and then the total the controller makes of them.
 */
#include "support/CardNotation.h"

#include "controllers/CribbageSquareController.h"
#include "controllers/HandScoring.h"
#include "controllers/PokerSquareController.h"

#include <gtest/gtest.h>

namespace {

using namespace HandScoring;

// "AH KH QH" as cards; with acesHigh the aces are numbered 14, as Poker Square deals them.
Hand hand(const QString &cards, bool acesHigh)
{
    // The cards keep the order of the text, which matters for cribbage fifteens and for picking
    // out the starter as the last card.
    Hand result;
    for (const QString &text : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const CardNotation::Written written = CardNotation::parse(text);
        result.append({acesHigh && written.number == 1 ? 14 : written.number, written.suit});
    }
    return result;
}

// Turns a hand back into text, so that a sorted hand can be compared as one string.
QString written(const Hand &cards)
{
    // The letter is found at the number less one, and the A at both ends serves aces as 1 and as
    // 14: position 0 or position 13.
    static const QString ranks = QStringLiteral("A23456789TJQKA");
    QStringList texts;
    for (const HandCard &card : cards)
        texts << QString(ranks.at(card.number - 1)) + card.suit.at(0);
    return texts.join(QLatin1Char(' '));
}

// A hand with its rank and its points by both tables. Partial lines are allowed: four 9s alone
// count in full, but four hearts or four cards in sequence score nothing.
struct PokerCase
{
    const char *cards;
    int value;
    // The tables order hands differently: here a straight (12) beats a flush (5), while the
    // American points are 15 and 20.
    int english;
    int american;
};

// Every hand of both tables, and the lines that are almost one.
const std::vector<PokerCase> POKER_HANDS = {
    {"AH KH QH JH TH", ROYAL_FLUSH, 30, 100},
    {"TH QH AH JH KH", ROYAL_FLUSH, 30, 100},
    {"AH 2H 3H 4H 5H", STRAIGHT_FLUSH, 30, 75},
    {"9C TC JC QC KC", STRAIGHT_FLUSH, 30, 75},
    {"9S 9H 9D 9C 8H", FOUR_OF_A_KIND, 16, 50},
    {"9S 9H 9D 9C", FOUR_OF_A_KIND, 16, 50},
    {"AS 2H AD AC AH", FOUR_OF_A_KIND, 16, 50},
    {"9S 9H 9D 8C 8H", FULL_HOUSE, 10, 25},
    {"8S 9H 8D 9C 9S", FULL_HOUSE, 10, 25},
    {"AH 3H 4H 5H 8H", FLUSH, 5, 20},
    {"4S 5H 6D 7C 8H", STRAIGHT, 12, 15},
    {"5H AS 3D 2C 4H", STRAIGHT, 12, 15},
    {"TS JH QD KC AH", STRAIGHT, 12, 15},
    {"QS KH AD 2C 3H", NONE, 0, 0},
    {"4S 4H 4D 6C 7H", THREE_OF_A_KIND, 6, 10},
    {"4S 4H 4D", THREE_OF_A_KIND, 6, 10},
    {"4S 4H 6D 6C 7H", TWO_PAIR, 3, 5},
    {"4S 6H 4D 6C", TWO_PAIR, 3, 5},
    {"4S 4H 6D 7C 9H", ONE_PAIR, 1, 2},
    {"4S 4H", ONE_PAIR, 1, 2},
    {"AS 5D AH 3C 2H", ONE_PAIR, 1, 2},
    {"AS KH 7D 3C 2H", NONE, 0, 0},
    {"4S 5H 6D 7C", NONE, 0, 0},
    {"4H 5H 6H 7H", NONE, 0, 0},
    {"AS 2S 3S 4S 6S", FLUSH, 5, 20},
    {"AS", NONE, 0, 0},
};

TEST(HandScoringTest, PokerHandsAndTheirPointsByBothTables)
{
    // The constructor's flag picks the points table: true for the English one, false for the
    // American.
    const PokerSquareController english(true);
    const PokerSquareController american(false);
    for (const PokerCase &row : POKER_HANDS) {
        SCOPED_TRACE(row.cards);
        const Hand cards = hand(QString::fromLatin1(row.cards), true);
        EXPECT_EQ(getHandValue(cards), row.value);
        EXPECT_EQ(english.getScore(cards), row.english);
        EXPECT_EQ(american.getScore(cards), row.american);
    }
}

TEST(HandScoringTest, AcesGoLastOnlyToMakeTheLowCardOfAStraight)
{
    struct Case
    {
        const char *cards;
        const char *sorted;
    };
    // Cards run from high to low with aces first. Where the highest other card is a 5, the aces
    // are expected last, even two of them with no 4 in the hand; beside a 9 or a king they stay in
    // front.
    for (const Case &row : {Case{"2H AS 5D 3C 4H", "5D 4H 3C 2H AS"}, Case{"AH TH KH JH QH", "AH KH QH JH TH"},
                            Case{"AS 2H 5D AC 3H", "5D 3H 2H AS AC"}, Case{"2H KD AS 3C", "AS KD 3C 2H"},
                            Case{"9C AS 4D", "AS 9C 4D"}}) {
        SCOPED_TRACE(row.cards);
        // Both ace numbers are written as A, so this compares the order only and not how an ace is
        // numbered after sorting.
        EXPECT_EQ(written(sortHand(hand(QString::fromLatin1(row.cards), true))), QString::fromLatin1(row.sorted));
    }
}

struct CribbageCase
{
    // The line's four cards in their order, then the starter.
    const char *cards;
    // Number of combinations that make fifteen, with court cards as 10. In 6S 4H 5D KC 2H the pair
    // 5 and K is one and the stretch 6 4 5 another. In 6S KH 4D 5C 2H the king separates the 6
    // from the 4, so only K and 5 count.
    int fifteens;
    // Every two cards of equal rank count, so three of a kind gives 3 and four of a kind 6.
    int pairs;
    // Sum of the lengths of all runs, duplicates included: 3 3 4 4 5 holds four runs of three,
    // which makes 12.
    int runCards;
    // Four or five cards of one suit, or 0 below that; the starter may be one of the four.
    int flushCards;
    // True when a jack among the first four cards has the starter's suit.
    bool hisNobs;
    // Two for each fifteen and each pair, plus the run cards, the flush cards and one for his
    // nobs. For 3S 3H 4D 5C 6H this is 4 + 2 + 8 = 14.
    int points;
};

const std::vector<CribbageCase> CRIBBAGE_HANDS = {
    // Fifteens count pairs and unbroken stretches of the line's order only.
    {"6S 4H 5D KC 2H", 2, 0, 3, 0, false, 7},
    {"6S KH 4D 5C 2H", 1, 0, 3, 0, false, 5},
    {"3S 4H 5D 6C 7H", 1, 0, 5, 0, false, 7},
    {"3S 4H 5D 6C 9H", 2, 0, 4, 0, false, 8},
    {"3S 4H 5D 9C KH", 1, 0, 3, 0, false, 5},
    {"3S 3H 4D 5C 9H", 1, 1, 6, 0, false, 10},
    {"3S 4H 5D 9C 9H", 0, 1, 3, 0, false, 5},
    {"3S 3H 4D 5C 6H", 2, 1, 8, 0, false, 14},
    {"3S 3H 3D 4C 5H", 1, 3, 9, 0, false, 17},
    {"3S 3H 4D 4C 5H", 0, 2, 12, 0, false, 16},
    {"4S 4H 4D 5C 5H", 0, 4, 0, 0, false, 8},
    {"5S 5H 5D 5C JH", 6, 6, 0, 0, false, 24},
    // No wrap from king to ace.
    {"QS KH AD 2C 8H", 0, 0, 0, 0, false, 0},
    {"2H 4H 6H 8H KS", 0, 0, 0, 4, false, 4},
    {"2H 4H 6S 8H KH", 0, 0, 0, 4, false, 4},
    {"2H 4H 6H 8H TH", 0, 0, 0, 5, false, 5},
    {"2H 4H 6S 8H KS", 0, 0, 0, 0, false, 0},
    {"JH 2S 4C 6D 8H", 0, 0, 0, 0, true, 1},
    {"JS 2S 4C 6D 8H", 0, 0, 0, 0, false, 0},
    // A jack as the starter gives no his nobs, only its pair.
    {"JH 2S 4C 6D JD", 0, 1, 0, 0, false, 2},
};

TEST(HandScoringTest, CribbageCountsOfALineWithItsStarter)
{
    for (const CribbageCase &row : CRIBBAGE_HANDS) {
        SCOPED_TRACE(row.cards);
        // Aces stay at 1 here, so an ace can never follow a king in a run.
        const Hand line = hand(QString::fromLatin1(row.cards), false);
        EXPECT_EQ(countFifteens(line), row.fifteens);
        EXPECT_EQ(countPairs(line), row.pairs);
        EXPECT_EQ(countRunCards(line), row.runCards);
        EXPECT_EQ(countFlushCards(line), row.flushCards);
        EXPECT_EQ(hasHisNobs(line, line.last()), row.hisNobs);
        // The controller takes the line and its starter apart, whereas the counts above take all
        // five cards together.
        EXPECT_EQ(CribbageSquareController::getScore(line.mid(0, 4), line.last()), row.points);
    }
}

} // namespace
