/*
 * Combines a shared ReserveDeal, which places the cards and the base card, with a refill of empty
 * columns from the reserve before each win test. The stock, waste, columns, reserve and
 * foundations are created in setupSubclass, and the deal then receives them together.
 */
#include "controllers/ChameleonController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/ReserveDeal.h"

namespace {
constexpr ReserveDeal DEAL(ReserveDeal::Shape{0, 12, ReserveDeal::BaseCard::Relabel});
} // namespace

ChameleonController::ChameleonController()
{
    maxRedeals = 0;
}

void ChameleonController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    // Takes the waste as its last argument, so the waste must already have been added.
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::ANY_COLOUR, 10, 3,
               Line::FLIP_OVER_ALL_CARDS, 466, 193, true, QString(), QString(), true, nullptr, false, QString(),
               discardPile);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193, -1, -1);
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void ChameleonController::addCardStart(int index, Card *card)
{
    DEAL.deal(index, card,
              {turnoverPile, temporarySlots->getLine(0), columns, finalSlots, numbersArray, showAnimations});
}

bool ChameleonController::checkIfWon()
{
    EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(temporarySlots->getLine(0)),
                          [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
