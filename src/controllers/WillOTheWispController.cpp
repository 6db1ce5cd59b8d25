/*
 * Sets up a table without a waste, where the stock deals straight onto the columns. Three
 * overrides put a rule of this game in front of the base class's own behaviour: a condition on
 * dealing, the removal of finished sets and an extra way to lose.
 */
#include "controllers/WillOTheWispController.h"

#include "controllers/RoundDeal.h"
#include "controllers/SuitSets.h"

namespace {
// Three rows, the third face up.
constexpr RoundDeal DEAL{21, 14, 7};
} // namespace

WillOTheWispController::WillOTheWispController()
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
}

void WillOTheWispController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 10, 7, Line::FLIP_OVER_NO_CARDS,
               206, 193);
    addFinalSlots(449, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

void WillOTheWispController::addCardStart(int index, Card *card)
{
    if (!DEAL.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

void WillOTheWispController::addCardsFromTurnoverPileToEachColumn(bool newStep)
{
    // When the test fails the request is dropped whole, and no card leaves the stock.
    if (SuitSets::everyColumnHoldsACard(columns))
        CardEngine::addCardsFromTurnoverPileToEachColumn(newStep);
}

bool WillOTheWispController::checkIfWon()
{
    // Finished sets go up first, so the win test sees the table after their move.
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}

bool WillOTheWispController::checkIfLost()
{
    // Either condition is enough for a loss; the base class is asked only when the first one
    // fails.
    return SuitSets::tooFewCardsForTheColumns(columns) || CardEngine::checkIfLost();
}
