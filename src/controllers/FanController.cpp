/*
 * Sets three rows of six fans under the foundations and deals through one GroupDeal, which is
 * given no index and so has to keep its own place between calls.
 */
#include "controllers/FanController.h"

void FanController::setupSubclass()
{
    addTurnoverPile(12, 108, false);
    for (const qreal y : {228, 328, 428})
        addTemporarySlotsCopy(y);
    addFinalSlots(328, 108, 10, Line::HORIZONTAL);
}

void FanController::addTemporarySlotsCopy(qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_ONLY_KING_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 90, 6, Line::FLIP_OVER_ALL_CARDS, 10, y, 950);
}

void FanController::addCardStart(int, Card *card)
{
    fans.deal(card, temporarySlots, showAnimations);
}
