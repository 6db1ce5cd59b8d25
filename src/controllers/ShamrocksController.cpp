/*
 * Builds three rows of fans and passes each dealt card to the group dealer, which gets no index
 * and is set up for groups of three.
 */
#include "controllers/ShamrocksController.h"

void ShamrocksController::setupSubclass()
{
    addTurnoverPile(12, 108, false);
    // Three rows of six make 18 fans, room for 54 cards at three each.
    for (const qreal y : {228, 328, 428})
        addTemporarySlotsCopy(y);
    addFinalSlots(328, 108, 10, Line::HORIZONTAL);
}

void ShamrocksController::addTemporarySlotsCopy(qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 90, 6, Line::FLIP_OVER_ALL_CARDS, 10, y, 950, -1, -1, -1,
                      true, false, false, 15, true, true, Line::INCREASING_AND_DECREASING_NUMBERS, 3);
}

void ShamrocksController::addCardStart(int, Card *card)
{
    fans.deal(card, temporarySlots, showAnimations);
}
