/*
 * Plays two games from one class, told apart by the column count alone: seven columns switch on
 * the dealt aces, a shorter reserve and their own positions. The shuffle settles which cards lead,
 * then the deal sorts them by index into foundations, columns and reserve. During play, a card
 * landing on the reserve or an undo puts the fan back in order.
 */
#include "controllers/FlowerGardenController.h"

#include "cardLibrary/Card.h"
#include "controllers/ReserveFan.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int BRIGADE_COLUMNS = 7;
constexpr int ACES = 4;
constexpr int PACK = 52;
// Each reserve card lies 21 below the one before: a card's height less 76.
constexpr qreal RESERVE_GAP = -76;
} // namespace

FlowerGardenController::FlowerGardenController(int numberOfColumns) : numberOfColumns(numberOfColumns) {}

bool FlowerGardenController::dealsAces() const
{
    return numberOfColumns == BRIGADE_COLUMNS;
}

void FlowerGardenController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::ANY_COLOUR, 10, numberOfColumns,
               Line::FLIP_OVER_ALL_CARDS, dealsAces() ? 207 : 247, 73, false, QString(), QString(), true, nullptr, true);
    addTemporarySlots(Line::VERTICAL, Line::VERTICAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, RESERVE_GAP, dealsAces() ? 13 : 16,
                      Line::FLIP_OVER_ALL_CARDS, dealsAces() ? 96 : 136, 73, -1, -1, -1, -1, false);
    addFinalSlots(dealsAces() ? 802 : 761, 73, 24, Line::VERTICAL);
}

void FlowerGardenController::randomizeCardOrder()
{
    // The aces are moved after the shuffle, which would otherwise scatter them; addCardStart sends
    // the first four cards to the foundations without looking at their rank.
    CardEngine::randomizeCardOrder();
    if (dealsAces())
        StockRigging::acesFirst(turnoverPile, ACES);
}

void FlowerGardenController::addCardStart(int index, Card *card)
{
    const int aces = dealsAces() ? ACES : 0;
    // The reserve takes the end of the pack, one card a place. With 7 columns its 13 places start
    // at index 39, leaving 35 cards after the aces, five to a column; with 6 columns its 16 places
    // start at index 36, six to a column.
    const int reserveStart = PACK - temporarySlots->getLine(0)->numberOfPlaceholders;
    if (index < aces)
        addCardToFinalSlot(card);
    else if (index < reserveStart)
        addCardToColumn(card, (index - aces) % numberOfColumns);
    else
        addCardToTemporarySlot(card, 0, index - reserveStart);
}

void FlowerGardenController::checkOrderingOnTemporarySlots()
{
    ReserveFan::restoreOrder(temporarySlots->getLine(0), [this](Card *card) { moveCardToFrontOfView(card); });
}

void FlowerGardenController::onCardStoppedMoving(Card *card)
{
    if (card->lineOfPlaceholders == temporarySlots)
        checkOrderingOnTemporarySlots();
    CardEngine::onCardStoppedMoving(card);
}

void FlowerGardenController::undoStep(bool countMove)
{
    CardEngine::undoStep(countMove);
    // With animations the returning card restores the order as it lands.
    if (!showAnimations)
        checkOrderingOnTemporarySlots();
}
