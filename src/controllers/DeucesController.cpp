/*
 * One flag set at construction selects between two layouts and deals, and both share the automatic
 * filling of columns that runs ahead of each win test. The stock is arranged after the shuffle so
 * that the deal, which goes purely by card index, finds the 2s first.
 */
#include "controllers/DeucesController.h"

#include "cardLibrary/Card.h"
#include "controllers/WasteOrStockFill.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int TWOS = 8;
} // namespace

// The 10 or 12 given to the row dealer matches the number of columns made in setupSubclass, so the
// two must change together.
DeucesController::DeucesController(bool dealDeucesToFoundations)
    : dealDeucesToFoundations(dealDeucesToFoundations), rows(dealDeucesToFoundations ? 10 : 12)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void DeucesController::setupSubclass()
{
    const qreal shift = dealDeucesToFoundations ? 0 : 80;
    addTurnoverPile(70 + shift, 73);
    addDiscardPile(151 + shift, 73);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, dealDeucesToFoundations ? 10 : 12,
               Line::FLIP_OVER_ALL_CARDS, 84, 193, true);
    addFinalSlots(262 + shift, 73, 10, Line::HORIZONTAL, QString(), QString(), 2, false, QString(), -1, -1, true);
}

void DeucesController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    if (!dealDeucesToFoundations)
        return;
    const std::vector<Card *> twos =
        StockRigging::takeOut(turnoverPile, [](const Card *card) { return card->number == 2; }, int(suits.size()));
    StockRigging::putOnTop(turnoverPile, twos);
}

void DeucesController::addCardStart(int index, Card *card)
{
    // The row dealer counts from its own first card: in Deuces index 8 reaches it as 0, in Square
    // index 0 does. A card it does not take goes to the stock.
    const int twos = dealDeucesToFoundations ? TWOS : 0;
    if (index < twos)
        addCardToFinalSlot(card);
    else if (!rows.deal(index - twos, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

bool DeucesController::checkIfWon()
{
    // Filling comes first so that the win test sees the table with its gaps already closed.
    WasteOrStockFill::fillEmptyPiles({columns}, discardPile, turnoverPile,
                                     [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
