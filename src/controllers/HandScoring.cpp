/*
 * Judges short lines of cards by rank and suit, as poker hands or as cribbage counts. getHandValue
 * sorts a hand once with sortHand and runs the poker tests on the result from the strongest down;
 * the straight, royal and two-pair tests depend on that order, while the group tests count ranks
 * through rankCounts. The cribbage counts take a line as it lies, because countFifteens reads the
 * cards' positions.
 */
#include "controllers/HandScoring.h"

#include <QMap>

#include <algorithm>

namespace HandScoring {
namespace {

constexpr int ACE_HIGH = 14;
constexpr int KING = 13;
constexpr int JACK = 11;
constexpr int FIFTEEN = 15;

// How many cards of each rank the hand holds.
QMap<int, int> rankCounts(const Hand &cards)
{
    // The map iterates in ascending key order, which countRunCards needs to meet consecutive ranks
    // one after the other.
    QMap<int, int> counts;
    for (const HandCard &card : cards)
        ++counts[card.number];
    return counts;
}

int largestRankGroup(const Hand &cards)
{
    int largest = 0;
    for (int count : rankCounts(cards))
        largest = std::max(largest, count);
    return largest;
}

bool sortFunction(const HandCard &a, const HandCard &b)
{
    return a.number > b.number;
}

const HandCard *getFirstNonAceCard(const Hand &sorted)
{
    // The pointer leads into the caller's list, so it holds only until that list is changed; a
    // hand of nothing but aces gives null.
    for (const HandCard &card : sorted) {
        if (card.number != ACE_HIGH)
            return &card;
    }
    return nullptr;
}

int fifteenValue(const HandCard &card)
{
    // An ace must come in as 1 here: numbered 14 it would count 10, like a king.
    return std::min(card.number, 10);
}

} // namespace

Hand sortHand(Hand cards)
{
    std::stable_sort(cards.begin(), cards.end(), sortFunction);
    if (cards.size() < 2 || cards.first().number != ACE_HIGH || cards.last().number != 2)
        return cards;
    const HandCard *firstNonAce = getFirstNonAceCard(cards);
    if (firstNonAce && firstNonAce->number == KING)
        return cards;
    // The loop ends because the last card is known to be a 2. 14-5-4-3-2 becomes 5-4-3-2-14, and
    // several aces move together, so equal ranks stay adjacent for isTwoPair.
    while (cards.first().number == ACE_HIGH)
        cards.append(cards.takeFirst());
    return cards;
}

bool isRoyalFlush(const Hand &sorted)
{
    // A five-high straight has its ace last, so an ace in front means ace down to 10.
    // isStraightFlush comes first because it also makes sure that there is a first card.
    return isStraightFlush(sorted) && sorted.first().number == ACE_HIGH;
}

bool isStraightFlush(const Hand &sorted)
{
    return isFlush(sorted) && isStraight(sorted);
}

bool isFourOfAKind(const Hand &sorted)
{
    return sorted.size() >= 4 && largestRankGroup(sorted) >= 4;
}

bool isFullHouse(const Hand &sorted)
{
    if (sorted.size() != 5)
        return false;
    const QList<int> groups = rankCounts(sorted).values();
    // Five cards of two ranks split 4 and 1 or 3 and 2; a smaller group of 2 leaves only the full
    // house.
    return groups.size() == 2 && std::min(groups[0], groups[1]) == 2;
}

bool isFlush(const Hand &sorted)
{
    return sorted.size() == 5 && std::all_of(sorted.begin(), sorted.end(), [&](const HandCard &card) {
               return card.suit == sorted.first().suit;
           });
}

bool isStraight(const Hand &sorted)
{
    if (sorted.size() != 5)
        return false;
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const int above = sorted[i - 1].number;
        const int card = sorted[i].number;
        // Each card must be one below its neighbour, except for the ace that sortHand put behind a
        // 2.
        if (card != above - 1 && !(above == 2 && card == ACE_HIGH))
            return false;
    }
    return true;
}

bool isThreeOfAKind(const Hand &sorted)
{
    return sorted.size() >= 3 && largestRankGroup(sorted) >= 3;
}

bool isTwoPair(const Hand &sorted)
{
    if (sorted.size() < 4)
        return false;
    int pairs = 0;
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        // Four cards of one rank pass as two pairs; getHandValue has already returned
        // FOUR_OF_A_KIND by then.
        if (sorted[i].number == sorted[i + 1].number) {
            ++pairs;
            ++i; // a pair's cards are not used again
        }
    }
    return pairs >= 2;
}

bool isOnePair(const Hand &sorted)
{
    return largestRankGroup(sorted) >= 2;
}

int getHandValue(const Hand &cards)
{
    const Hand sorted = sortHand(cards);
    if (sorted.isEmpty())
        return NONE;
    // The order decides the result, since the first match wins: a royal flush would also pass as a
    // straight flush, a flush and a straight.
    static const std::pair<bool (*)(const Hand &), int> tests[] = {
        {isRoyalFlush, ROYAL_FLUSH},       {isStraightFlush, STRAIGHT_FLUSH}, {isFourOfAKind, FOUR_OF_A_KIND},
        {isFullHouse, FULL_HOUSE},         {isFlush, FLUSH},                  {isStraight, STRAIGHT},
        {isThreeOfAKind, THREE_OF_A_KIND}, {isTwoPair, TWO_PAIR},             {isOnePair, ONE_PAIR},
    };
    for (const auto &[test, value] : tests) {
        if (test(sorted))
            return value;
    }
    return NONE;
}

int countFifteens(const Hand &line)
{
    int fifteens = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        int stretch = fifteenValue(line[i]);
        for (qsizetype j = i + 1; j < line.size(); ++j) {
            stretch += fifteenValue(line[j]);
            if (fifteenValue(line[i]) + fifteenValue(line[j]) == FIFTEEN || stretch == FIFTEEN)
                ++fifteens;
        }
    }
    return fifteens;
}

int countPairs(const Hand &line)
{
    int pairs = 0;
    // A rank held n times makes n(n-1)/2 pairs: three cards give 3, four give 6, a single card 0.
    for (int count : rankCounts(line))
        pairs += count * (count - 1) / 2;
    return pairs;
}

int countRunCards(const Hand &line)
{
    const QMap<int, int> counts = rankCounts(line);
    int best = 0;
    int bestWays = 0;
    int length = 0;
    int ways = 1;
    int previous = 0;
    for (auto rank = counts.begin(); rank != counts.end(); ++rank) {
        if (length > 0 && rank.key() == previous + 1) {
            ++length;
            // Each duplicate multiplies the ways: 3-4-4-5-9 reaches length 3 with 1 * 2 * 1 = 2
            // ways, so the result is 6.
            ways *= rank.value();
        } else {
            length = 1;
            ways = rank.value();
        }
        previous = rank.key();
        if (length >= 3 && length > best) {
            best = length;
            bestWays = ways;
        }
    }
    return best * bestWays;
}

int countFlushCards(const Hand &line)
{
    QMap<QString, int> bySuit;
    int largest = 0;
    for (const HandCard &card : line)
        largest = std::max(largest, ++bySuit[card.suit]);
    return largest >= 4 ? largest : 0;
}

bool hasHisNobs(const Hand &line, const HandCard &starter)
{
    // This also keeps a starter that lies in the line from matching itself.
    if (starter.number == JACK)
        return false;
    return std::any_of(line.begin(), line.end(),
                       [&](const HandCard &card) { return card.number == JACK && card.suit == starter.suit; });
}

} // namespace HandScoring
