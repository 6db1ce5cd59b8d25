/*
 * Lays out one of two related two-pack games, chosen by a single flag, and deals through the
 * triangle helper; cards the helper declines go to the stock.
 */
#include "controllers/GargantuaController.h"

GargantuaController::GargantuaController(bool showKingSlots) : showKingSlots(showKingSlots)
{
    numberOfPacks = 2;
    maxRedeals = showKingSlots ? 0 : 1;
}

void GargantuaController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    if (showKingSlots)
        addTemporarySlots(Line::RIGHT, Line::VERTICAL, Line::ALLOW_ONLY_KING_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                          Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 3, Line::FLIP_OVER_ALL_CARDS, 70, 193);
    // With king slots at x 70, the columns start at 181 instead of 125 to leave them room.
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 9,
               Line::FLIP_OVER_NO_CARDS, showKingSlots ? 181 : 125, 193);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void GargantuaController::addCardStart(int, Card *card)
{
    if (!m_triangle.deal(card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
