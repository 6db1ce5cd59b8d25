/*
 * Builds the table with closed foundations, then lets the first dealt card open them by fixing the
 * base rank for columns and foundations alike.
 */
#include "controllers/PenguinController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"

void PenguinController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 7, Line::FLIP_OVER_ALL_CARDS, 151, 73, -1, -1);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT, Line::SAME_SUIT, 10, 7, Line::FLIP_OVER_ALL_CARDS,
               151, 193, true);
    // No card enters a foundation, and no rank shows, until the deal sets the base rank.
    addFinalSlots(748, 73, 24, Line::VERTICAL, QString(), QString(), Line::ALLOW_NO_CARDS_AT_POSITION, false,
                  QString(), -1, -1, true, false);
}

void PenguinController::addCardStart(int index, Card *card)
{
    // The first card goes on to the column deal below, so it lies in column 0 and not on a
    // foundation.
    if (index == 0) {
        startNumber = card->number;
        columns->setCardInSpace(FoundationBaseRank::rankBelow(startNumber));
        FoundationBaseRank::relabel(finalSlots, startNumber);
    } else if (card->number == startNumber) {
        addCardToFinalSlot(card);
        ++offset;
        return;
    }
    // A card sent to a foundation uses up an index; subtracting offset closes the gap. If index 7
    // went there, index 8 gives (8 - 1) % 7 = column 0.
    addCardToColumn(card, (index - offset) % columns->numberOfPlaceholders);
}
