/*
 * Arranges the stock before dealing, so that the deal can go by index alone: the first eight cards
 * go to the foundations, the next 39 to the columns through the row helper, and the rest to the
 * stock.
 */
#include "controllers/LucasController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int ACES = 8;
// Deal indices 8 to 46: the card at index i goes to column i mod 13.
constexpr int TABLEAU_END = ACES + 39;
} // namespace

LucasController::LucasController() : rows(TABLEAU_END)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void LucasController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 3, 13, Line::FLIP_OVER_ALL_CARDS,
               5, 193, false, QString(), QString(), true, nullptr, true);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void LucasController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // The aces are taken out after the engine's shuffle, which would otherwise scatter them again.
    const std::vector<Card *> aces =
        StockRigging::takeOut(turnoverPile, [](const Card *card) { return card->number == 1; }, int(suits.size()));
    StockRigging::putOnTop(turnoverPile, aces);
}

void LucasController::addCardStart(int index, Card *card)
{
    // The rank is not tested here. Only the order made in randomizeCardOrder ensures that indices
    // 0 to 7 are aces.
    if (index < ACES)
        addCardToFinalSlot(card);
    else if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
