/*
 * Tries every dealt card on the foundations first; dealToRowInTurn gets the card when none takes
 * it.
 */
#include "controllers/CitadelController.h"

CitadelController::CitadelController() : BeleagueredCastleController(true)
{
}

void CitadelController::addCardStart(int, Card *card)
{
    if (Line *foundation = finalSlots->canCardBeAddedToAnyPlaceholder(Cards(card))) {
        addCardToFinalSlot(card, foundation->currentGroupPlaceholderNumber);
        // The turn passes on without a card.
        rowInTurn.advance();
    } else {
        dealToRowInTurn(card);
    }
}
