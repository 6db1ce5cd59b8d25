/*
 * Lays out four rows of five cells beside a stock and a waste, and deals by index. When the aces
 * start the foundations, the shuffle is rearranged to bring them first, and the deal shifts by
 * four to match.
 */
#include "controllers/CarpetController.h"

#include "controllers/StockRigging.h"

namespace {
constexpr int ACES = 4;
constexpr int CELLS = 20;
} // namespace

CarpetController::CarpetController(bool dealAcesToFinalSlots) : dealAcesToFinalSlots(dealAcesToFinalSlots)
{
    maxRedeals = 0;
}

void CarpetController::setupSubclass()
{
    addTurnoverPile(136, 268);
    addDiscardPile(217, 268);
    for (const qreal y : {109, 215, 321, 427})
        addTemporarySlotsCopy(328, y);
    addFinalSlots(763, 87, 24, Line::VERTICAL);
}

void CarpetController::addTemporarySlotsCopy(qreal x, qreal y)
{
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 5, Line::FLIP_OVER_ALL_CARDS, x, y, -1, -1);
}

void CarpetController::randomizeCardOrder()
{
    // The shuffle must come first, or it would scatter the aces again.
    CardEngine::randomizeCardOrder();
    if (dealAcesToFinalSlots)
        StockRigging::acesFirst(turnoverPile, int(suits.size()));
}

void CarpetController::addCardStart(int index, Card *card)
{
    const int aces = dealAcesToFinalSlots ? ACES : 0;
    if (index < aces) {
        addCardToFinalSlot(card);
    } else if (index < aces + CELLS) {
        // With aces, cards 4 to 23 fill the cells; without, cards 0 to 19. The cursor keeps its
        // place between calls, so it must advance exactly once per cell card.
        addCardToTemporarySlot(card, m_cell.lineNumber(), m_cell.placeholderNumber());
        m_cell.advance();
    } else {
        addCardToTurnoverPile(card);
    }
}
