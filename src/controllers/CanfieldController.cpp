/*
 * Deals through a shared ReserveDeal, which places the cards by index and sets the base rank. Each
 * win test first refills empty columns from the reserve, so the test sees the table as it stands
 * after the refill.
 */
#include "controllers/CanfieldController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/ReserveDeal.h"

namespace {
constexpr ReserveDeal DEAL(ReserveDeal::Shape{0, 13, ReserveDeal::BaseCard::RelabelWithRotation});
} // namespace

CanfieldController::CanfieldController(int numberOfCardsToDeal)
{
    this->numberOfCardsToDeal = numberOfCardsToDeal;
    // Here -1 means no limit. Any count other than 1 gets it.
    maxRedeals = numberOfCardsToDeal == 1 ? 2 : -1;
}

void CanfieldController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    // The waste is handed to the columns as an argument, so addDiscardPile has to come before this
    // call.
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 4,
               Line::FLIP_OVER_ALL_CARDS, 425, 193, true, QString(), QString(), true, nullptr, false, QString(),
               discardPile);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193, -1, -1);
    // The rank mark shows once the base card is dealt.
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void CanfieldController::addCardStart(int index, Card *card)
{
    DEAL.deal(index, card,
              {turnoverPile, temporarySlots->getLine(0), columns, finalSlots, numbersArray, showAnimations});
}

bool CanfieldController::checkIfWon()
{
    EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(temporarySlots->getLine(0)),
                          [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
