/*
 * Deals one pack for three related games that differ only in the two numbers given to the
 * constructor. The number of columns decides whether there is a reserve and where the foundations
 * stand; the size of the reserve decides whether the aces are dealt out first. addCardStart splits
 * the pack by index into aces, staircase and reserve.
 */
#include "controllers/KingAlbertController.h"

#include "controllers/StockRigging.h"

namespace {
constexpr int RAGLAN_RESERVE = 6;
constexpr int ACES = 4;
constexpr int PACK = 52;
constexpr int WITH_RESERVE = 9;
} // namespace

KingAlbertController::KingAlbertController(int numberOfColumns, int numberOfTemporarySlots)
    : numberOfColumns(numberOfColumns), numberOfTemporarySlots(numberOfTemporarySlots),
      numberOfColumnsDealing(numberOfColumns)
{
}

bool KingAlbertController::dealsAces() const
{
    // The size of the reserve alone tells this game apart, so another game with six slots would
    // get its aces dealt too.
    return numberOfTemporarySlots == RAGLAN_RESERVE;
}

void KingAlbertController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    const bool withReserve = numberOfColumns == WITH_RESERVE;
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10,
               numberOfColumns, Line::FLIP_OVER_ALL_CARDS, withReserve ? 70 : 85, 193, false, QString(), QString(),
               true, nullptr, true);
    if (!withReserve) {
        addFinalSlots(328, 73, 10, Line::HORIZONTAL);
        return;
    }
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, numberOfTemporarySlots, Line::FLIP_OVER_ALL_CARDS,
                      dealsAces() ? 191 : 151, 73);
    addFinalSlots(829, 73, 24, Line::VERTICAL);
}

void KingAlbertController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // The aces are brought forward after the shuffle, since addCardStart sends the first four
    // cards to the foundations unseen.
    if (dealsAces())
        StockRigging::acesFirst(turnoverPile, ACES);
}

void KingAlbertController::addCardStart(int index, Card *card)
{
    const int aces = dealsAces() ? ACES : 0;
    // With six slots the reserve starts at 46, which leaves 42 cards after the aces: 9 + 8 + 7 + 6
    // + 5 + 4 + 3. With no slots it starts at 52 and is never reached.
    const int reserveStart = PACK - numberOfTemporarySlots;
    if (index < aces)
        addCardToFinalSlot(card);
    else if (index < reserveStart)
        dealToStaircase(card);
    else
        addCardToTemporarySlot(card, 0, index - reserveStart);
}

void KingAlbertController::dealToStaircase(Card *card)
{
    // Each pass covers one column fewer: 0 to N - 1, then 0 to N - 2, and so on.
    addCardToColumn(card, columnNumber);
    if (columnNumber + 1 == numberOfColumnsDealing) {
        columnNumber = 0;
        --numberOfColumnsDealing;
    } else {
        ++columnNumber;
    }
}
