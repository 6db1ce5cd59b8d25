#pragma once

#include <QList>
#include <QString>

// The hands that the scorer games count: a line of up to five cards scored as
// a poker hand, or as a cribbage hand with its starter. Both read only ranks
// and suits, so they work on plain card records and know no table.
namespace HandScoring {

struct HandCard
{
    // 1 (ace) to 13 (king); in a poker hand aces are 14.
    int number = 0;
    QString suit;

    bool operator==(const HandCard &other) const = default;
};
using Hand = QList<HandCard>;

// Poker hands, from the weakest up.
constexpr int NONE = 1;
constexpr int ONE_PAIR = 2;
constexpr int TWO_PAIR = 3;
constexpr int THREE_OF_A_KIND = 4;
constexpr int STRAIGHT = 5;
constexpr int FLUSH = 6;
constexpr int FULL_HOUSE = 7;
constexpr int FOUR_OF_A_KIND = 8;
constexpr int STRAIGHT_FLUSH = 9;
constexpr int ROYAL_FLUSH = 10;

// The best hand the cards make (aces numbered 14). Straights, flushes and full
// houses take all five cards; pairs and sets count in a shorter line too.
int getHandValue(const Hand &cards);

// Highest rank first; aces go to the end when they make the low card of a
// straight (A-5-4-3-2 reads 5-4-3-2-A), never after a king (A-K-Q-J-10 stays).
Hand sortHand(Hand cards);

// The tests of getHandValue, each on a hand sorted by sortHand.
bool isRoyalFlush(const Hand &sorted);
bool isStraightFlush(const Hand &sorted);
bool isFourOfAKind(const Hand &sorted);
bool isFullHouse(const Hand &sorted);
bool isFlush(const Hand &sorted);
bool isStraight(const Hand &sorted);
bool isThreeOfAKind(const Hand &sorted);
bool isTwoPair(const Hand &sorted);
bool isOnePair(const Hand &sorted);

// Cribbage counts of one line, its cards in their order with the starter last;
// the rules class gives each its points.
// Two cards, or an unbroken stretch of the line's order, that add up to 15
// (pictures count 10).
int countFifteens(const Hand &line);
// Every two cards of one rank.
int countPairs(const Hand &line);
// The cards of the longest run of three or more consecutive ranks (no wrap),
// counted once for every way of making it from the line's cards.
int countRunCards(const Hand &line);
// The cards of one suit, when four or five share it; else 0.
int countFlushCards(const Hand &line);
// Whether the line holds the jack of the starter's suit, the starter being no jack.
bool hasHisNobs(const Hand &line, const HandCard &starter);

} // namespace HandScoring
