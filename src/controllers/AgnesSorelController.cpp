/*
 * Deals one base card, a seven-column triangle and a stock, and builds the foundations from the
 * base card's rank.
 */
#include "controllers/AgnesSorelController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"

AgnesSorelController::AgnesSorelController()
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
}

void AgnesSorelController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_COLOUR, Line::SAME_COLOUR, 10, 7, Line::FLIP_OVER_NO_CARDS,
               206, 193);
    // No rank shows until the base card is dealt.
    addFinalSlots(449, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void AgnesSorelController::addCardStart(int index, Card *card)
{
    // The base card must come first, since its rank relabels the foundations and rotates
    // numbersArray. The triangle then accepts 28 cards (1 + 2 + ... + 7) and refuses the rest, so
    // 23 of 52 reach the stock.
    if (index == 0) {
        addCardToFinalSlot(card);
        FoundationBaseRank::relabelWithRotation(finalSlots, card->number, numbersArray);
    } else if (!m_triangle.deal(card, columns, showAnimations)) {
        addCardToTurnoverPile(card);
    }
}
