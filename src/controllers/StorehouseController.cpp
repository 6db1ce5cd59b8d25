/*
 * Rigs the shuffled stock so that the four 2s come off first, then leaves the placing of each card
 * to a shared deal object. During play the win check also keeps the columns occupied, as it fills
 * the empty ones before it asks the engine for the result.
 */
#include "controllers/StorehouseController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/ReserveDeal.h"
#include "controllers/StockRigging.h"

#include <algorithm>

namespace {
constexpr int TWOS = 4;
// The deal is a constant and keeps no count between cards, so it has to be told the index and the
// piles on each call.
constexpr ReserveDeal DEAL(ReserveDeal::Shape{TWOS, 13, ReserveDeal::BaseCard::None});
} // namespace

StorehouseController::StorehouseController()
{
    maxRedeals = 2;
}

void StorehouseController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    // The columns are given the discard pile, so addDiscardPile has to run before this.
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, 4,
               Line::FLIP_OVER_ALL_CARDS, 425, 193, true, QString(), QString(), true, nullptr, false, QString(),
               discardPile);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193, -1, -1);
    // An emptied foundation takes an ace, as its slot never shows a rank.
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void StorehouseController::randomizeCardOrder()
{
    // The shuffle comes first, as it would scatter 2s that were already stacked.
    CardEngine::randomizeCardOrder();
    std::vector<Card *> twos = StockRigging::takeOut(turnoverPile, [](const Card *card) { return card->number == 2; },
                                                     TWOS);
    // The last card of the list ends up uppermost. If the 2s are met as A, B, C, D, the reversed
    // list D, C, B, A leaves A on top, to be dealt first.
    std::reverse(twos.begin(), twos.end());
    StockRigging::putOnTop(turnoverPile, twos);
}

void StorehouseController::addCardStart(int index, Card *card)
{
    DEAL.deal(index, card,
              {turnoverPile, temporarySlots->getLine(0), columns, finalSlots, numbersArray, showAnimations});
}

bool StorehouseController::checkIfWon()
{
    // Filling before the engine's check lets that check see the columns as they will stand.
    EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(temporarySlots->getLine(0)),
                          [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
