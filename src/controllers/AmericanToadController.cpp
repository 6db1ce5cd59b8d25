/*
 * Sets up a two-pack game with a reserve and hands the whole deal to the constant DEAL, which is
 * given the piles, the rank order and the animation flag anew with each card. After the deal the
 * class steps in only at checkIfWon, where gaps in the columns are filled before the engine looks
 * for a win.
 */
#include "controllers/AmericanToadController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/ReserveDeal.h"

namespace {
constexpr ReserveDeal DEAL(ReserveDeal::Shape{0, 20, ReserveDeal::BaseCard::RelabelWithRotation});
} // namespace

AmericanToadController::AmericanToadController()
{
    numberOfPacks = 2;
    maxRedeals = 1;
}

void AmericanToadController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    // The discard pile is handed to the columns, so addDiscardPile has to run before this.
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 8,
               Line::FLIP_OVER_ALL_CARDS, 425, 193, true, QString(), QString(), true, nullptr, false, QString(),
               discardPile);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193, -1, -1);
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void AmericanToadController::addCardStart(int index, Card *card)
{
    DEAL.deal(index, card,
              {turnoverPile, temporarySlots->getLine(0), columns, finalSlots, numbersArray, showAnimations});
}

bool AmericanToadController::checkIfWon()
{
    EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(temporarySlots->getLine(0)),
                          [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
