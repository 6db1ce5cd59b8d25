/*
 * Plays by Spider's rules on seven columns. The triangle helper deals the columns, and the stock,
 * win and loss checks each add a condition or a step before handing over to the base engine.
 */
#include "controllers/SpideretteController.h"

#include "controllers/SuitSets.h"

SpideretteController::SpideretteController()
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
}

void SpideretteController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 10, 7, Line::FLIP_OVER_NO_CARDS,
               206, 193);
    addFinalSlots(449, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

void SpideretteController::addCardStart(int, Card *card)
{
    // A false result means the triangle did not take the card. Seven columns take 1 + 2 + ... + 7
    // = 28 cards, which leaves 24 of the 52 for the stock.
    if (!m_triangle.deal(card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

void SpideretteController::addCardsFromTurnoverPileToEachColumn(bool newStep)
{
    if (SuitSets::everyColumnHoldsACard(columns))
        CardEngine::addCardsFromTurnoverPileToEachColumn(newStep);
}

bool SpideretteController::checkIfWon()
{
    // Finished suits go up first, so that the base check sees the foundations with them.
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}

bool SpideretteController::checkIfLost()
{
    return SuitSets::tooFewCardsForTheColumns(columns) || CardEngine::checkIfLost();
}
