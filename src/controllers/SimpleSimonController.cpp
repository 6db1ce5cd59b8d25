/*
 * Deals the pack in ever narrower passes and judges a win in one of two ways, fixed at
 * construction. With keepCardsInColumns, checkScore counts the ordered cards and checkIfWon
 * compares that count with 52; otherwise complete suits leave the columns and the base class
 * decides.
 */
#include "controllers/SimpleSimonController.h"

#include "controllers/SuitSets.h"

namespace {
constexpr int CARDS = 52;
constexpr int NARROWEST_PASS = 3;
} // namespace

SimpleSimonController::SimpleSimonController(bool keepCardsInColumns) : keepCardsInColumns(keepCardsInColumns) {}

void SimpleSimonController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::SAME_SUIT, 10, 10, Line::FLIP_OVER_ALL_CARDS,
               112, 193);
    // This mode gets no foundations, so checkIfWon must return before the step that moves suits
    // onto them.
    if (keepCardsInColumns)
        return;
    addFinalSlots(355, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

void SimpleSimonController::addCardStart(int, Card *card)
{
    addCardToColumn(card, columnNumber);
    if (++columnNumber < numberOfColumns)
        return;
    columnNumber = 0;
    // The passes hand out 10, 9, 8 and so on down to 3 cards, 52 in all, so columns 0 to 2 end
    // with eight cards and column 9 with one.
    if (numberOfColumns > NARROWEST_PASS)
        --numberOfColumns;
}

bool SimpleSimonController::checkIfWon()
{
    if (keepCardsInColumns)
        return score == CARDS;
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}

void SimpleSimonController::checkScore()
{
    if (!keepCardsInColumns) {
        CardEngine::checkScore();
        return;
    }
    score = SuitSets::cardsInOrderOnKings(columns);
    emit scoreChanged();
}
