/*
 * Sets up thirteen columns that build regardless of colour but move in suit, with foundations
 * closed to cards played by hand.
 */
#include "controllers/MrsMopController.h"

MrsMopController::MrsMopController()
{
    numberOfPacks = 2;
}

void MrsMopController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 3, 13, Line::FLIP_OVER_ALL_CARDS, 5,
               193);
    addFinalSlots(166, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

bool MrsMopController::checkIfWon()
{
    // Complete runs are collected first, so that the base test already counts a suit just
    // finished.
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}
