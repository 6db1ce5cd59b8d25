#include "controllers/AgnesBernauerController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"

namespace {
constexpr int RESERVE_PILES = 7;
// The deal index of the first reserve card: after the base card and the triangle.
constexpr int FIRST_RESERVE_CARD = 29;
} // namespace

AgnesBernauerController::AgnesBernauerController()
{
    whereToAddCardsFromTurnoverPile = TEMPORARY_SLOTS;
    maxRedeals = 0;
}

void AgnesBernauerController::setupSubclass()
{
    addTurnoverPile(40, 73);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 7,
               Line::FLIP_OVER_NO_CARDS, 151, 193, true);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, RESERVE_PILES, Line::FLIP_OVER_ALL_CARDS, 151, 73, -1, -1);
    // No card enters a foundation, and no rank shows, until the deal sets the base rank.
    addFinalSlots(748, 73, 24, Line::VERTICAL, QString(), QString(), Line::ALLOW_NO_CARDS_AT_POSITION, false,
                  QString(), -1, -1, true, false);
}

void AgnesBernauerController::addCardStart(int index, Card *card)
{
    if (index == 0) {
        addCardToFinalSlot(card);
        FoundationBaseRank::relabelWithRotation(finalSlots, card->number, numbersArray);
        columns->setCardInSpace(FoundationBaseRank::rankBelow(card->number));
        return;
    }
    if (m_triangle.deal(card, columns, showAnimations))
        return;
    if (index < FIRST_RESERVE_CARD + RESERVE_PILES)
        addCardToTemporarySlot(card, 0, index - FIRST_RESERVE_CARD);
    else
        addCardToTurnoverPile(card);
}
