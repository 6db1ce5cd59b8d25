#include "controllers/WindmillController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

namespace {
constexpr int SAIL_CELLS = 8;
constexpr int CENTRE_CARDS = 52;
constexpr int CENTRE = 0;
} // namespace

WindmillController::WindmillController()
{
    maxRedeals = 0;
    numberOfPacks = 2;
}

void WindmillController::setupSubclass()
{
    addTurnoverPile(177, 269);
    addDiscardPile(258, 269);
    addTemporarySlotsCopy(Line::VERTICAL, 545, 43, 17);
    addTemporarySlotsCopy(Line::VERTICAL, 545, 382, 17);
    addTemporarySlotsCopy(Line::HORIZONTAL, 369, 269, 17);
    addTemporarySlotsCopy(Line::HORIZONTAL, 633, 269, 17);
    addFinalSlot(545, 269, Line::ANY_SUIT, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, Line::ANY_COLOUR, 1, QString(), true,
                 CENTRE_CARDS);
    addFinalSlotKingToAce(457, 156);
    addFinalSlotKingToAce(633, 156);
    addFinalSlotKingToAce(633, 382);
    addFinalSlotKingToAce(457, 382);
}

void WindmillController::addTemporarySlotsCopy(const QString &direction, qreal x, qreal y, qreal gap)
{
    // Neither fanned nor stacked: a cell's one card lies on it, without count or backing.
    addTemporarySlots(Line::HORIZONTAL, direction, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, gap, 2, Line::FLIP_OVER_ALL_CARDS, x, y);
}

void WindmillController::addFinalSlotKingToAce(qreal x, qreal y)
{
    addFinalSlot(x, y, Line::ANY_SUIT, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, Line::ANY_COLOUR,
                 Line::ALLOW_ONLY_KING_AT_POSITION, Line::DECREASING_NUMBERS, false);
}

void WindmillController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // This follows the ordinary shuffle, which would otherwise move the ace away from the top
    // again.
    StockRigging::acesFirst(turnoverPile, 1);
}

void WindmillController::addCardStart(int index, Card *card)
{
    if (index == 0) {
        addCardToFinalSlot(card, CENTRE);
    } else if (index <= SAIL_CELLS) {
        // Cards 1 to 8 fill the sails. The cursor names the cell for this card, so it is advanced
        // only after the card is placed.
        addCardToTemporarySlot(card, sails.lineNumber(), sails.placeholderNumber());
        sails.advance();
    } else {
        addCardToTurnoverPile(card);
    }
}

bool WindmillController::checkIfWon()
{
    // Before the first counted move neither the refill nor the win test runs, so cells that are
    // still empty are left alone.
    if (moves == 0)
        return false;
    WasteOrStockFill::fillEmptyPiles(temporarySlots->array, discardPile, turnoverPile,
                                     [this](Card *card) { moveCardToFrontOfView(card); });
    if (finalSlots->getLine(CENTRE)->getPlaceholder(0).length() != CENTRE_CARDS)
        return false;
    // With thirteen ranks the full table is 52 + 4 × 13 = 104 cards, both packs. One short corner
    // is enough to answer no.
    for (int corner = 1; corner < finalSlots->numberOfLines(); ++corner) {
        if (finalSlots->getLine(corner)->getPlaceholder(0).length() != numbersArray.size())
            return false;
    }
    return true;
}
