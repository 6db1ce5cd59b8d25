/*
 * Sets up a two-pack game whose foundations are started by the deal itself. The shuffled stock is
 * rearranged so that eight chosen aces and kings come off first, and addCardStart then sends cards
 * to foundations, columns and stock purely by deal index. The order built in randomizeCardOrder
 * therefore has to match the order in which setupSubclass adds the foundations.
 */
#include "controllers/AlhambraController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"

#include <QSet>

namespace {
constexpr int BASES = 8;
constexpr int RESERVE_CARDS = 32;
constexpr int NUMBER_OF_COLUMNS = 8;
} // namespace

AlhambraController::AlhambraController()
{
    numberOfPacks = 2;
    maxRedeals = 2;
}

void AlhambraController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73, QString(), true, QString(), Line::SAME_SUIT);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10,
               NUMBER_OF_COLUMNS, Line::FLIP_OVER_ALL_CARDS, 166, 193, false, QString(), QString(), true, nullptr, true);
    // These four become foundations 0 to 3 and the next call's 4 to 7; the deal relies on that
    // numbering.
    addFinalSlotsPart(262, 1, Line::INCREASING_NUMBERS);
    addFinalSlotsPart(586, 13, Line::DECREASING_NUMBERS);
}

void AlhambraController::addFinalSlotsPart(qreal x, int base, const QString &numbers)
{
    for (const QString &suit : {Line::HEART, Line::DIAMOND, Line::CLUB, Line::SPADE}) {
        addFinalSlot(x, 73, {suit}, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, Line::SAME_SUIT, base,
                     numbers);
        x += CARD_WIDTH + 10;
    }
}

void AlhambraController::randomizeCardOrder()
{
    // The shuffle comes first, or it would scatter the cards arranged below.
    CardEngine::randomizeCardOrder();
    // The first ace and the first king met of each suit.
    QSet<QString> met;
    // Two packs hold each ace and king twice; met lets the first copy through and leaves the
    // second in the stock.
    auto firstOfItsSuitAndRank = [&met](const Card *card) {
        if (card->number != 1 && card->number != 13)
            return false;
        const QString key = card->suit + QString::number(card->number);
        if (met.contains(key))
            return false;
        met.insert(key);
        return true;
    };
    const std::vector<Card *> taken = StockRigging::takeOut(turnoverPile, firstOfItsSuitAndRank, BASES);
    // Kings of spades to hearts, then aces of spades to hearts: the ace of hearts lies on top.
    std::vector<Card *> ordered;
    for (const int rank : {13, 1}) {
        for (const QString &suit : {Line::SPADE, Line::CLUB, Line::DIAMOND, Line::HEART}) {
            for (Card *card : taken) {
                if (card->number == rank && card->suit == suit)
                    ordered.push_back(card);
            }
        }
    }
    StockRigging::putOnTop(turnoverPile, ordered);
}

void AlhambraController::addCardStart(int index, Card *card)
{
    // Index 0 is the ace of hearts and index 7 the king of spades. Indexes 8 to 39 go round the
    // columns four times, starting at column 0 (8 % 8), which leaves 64 of the 104 cards for the
    // stock.
    if (index < BASES)
        addCardToFinalSlot(card, index);
    else if (index < BASES + RESERVE_CARDS)
        addCardToColumn(card, index % NUMBER_OF_COLUMNS);
    else
        addCardToTurnoverPile(card);
}
