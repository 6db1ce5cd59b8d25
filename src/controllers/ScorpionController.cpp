/*
 * Deals by one of two fixed tables and then plays to one of two endings. When suits leave the
 * columns, checkIfWon moves the complete ones before asking the engine; when they stay, checkScore
 * counts the ordered cards and checkIfWon compares that score with the full deck, so it depends on
 * the score being up to date.
 */
#include "controllers/ScorpionController.h"

#include "controllers/RoundDeal.h"
#include "controllers/SuitSets.h"

namespace {

constexpr int CARDS_PER_PACK = 52;

// One pack: seven rows of seven, the lowest three of columns 0 to 3 face down.
constexpr RoundDeal ONE_PACK{49, 21, 4};
// Two packs: every card on ten columns, the lowest four of columns 0 to 4 face down.
constexpr RoundDeal TWO_PACKS{104, 40, 5};

} // namespace

ScorpionController::ScorpionController(bool keepCardsInColumns, int numberOfPacks)
    : keepCardsInColumns(keepCardsInColumns)
{
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
    // The parameter hides the engine's field of the same name, hence this->.
    this->numberOfPacks = numberOfPacks;
}

void ScorpionController::setupSubclass()
{
    if (numberOfPacks == 2) {
        addTurnoverPile(12, 492, false);
        addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::SAME_SUIT, Line::CARD_ORDER_DOES_NOT_MATTER, 10, 10,
                   Line::FLIP_OVER_NO_CARDS, 85, 73);
        // The two-pack table gets no foundations here.
        return;
    }
    addTurnoverPile(206, 73);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::SAME_SUIT, Line::CARD_ORDER_DOES_NOT_MATTER, 10, 7,
               Line::FLIP_OVER_NO_CARDS, 206, 193);
    if (keepCardsInColumns)
        return;
    addFinalSlots(449, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS,
                  Line::ALLOW_NO_CARDS_AT_POSITION);
    // Replaces the rule addFinalSlots has just set, so it has to come after it.
    finalSlots->updatePlaceholderCardNumbers(Line::ALLOW_ONLY_KING_AT_POSITION, true);
}

void ScorpionController::addCardStart(int index, Card *card)
{
    // With one pack, indexes 49 to 51 are refused and go to the stock; with two, all 104 cards
    // find a column.
    const RoundDeal &deal = numberOfPacks == 2 ? TWO_PACKS : ONE_PACK;
    if (!deal.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}

bool ScorpionController::checkIfWon()
{
    // The target is 52 points with one pack and 104 with two.
    if (keepCardsInColumns)
        return score == CARDS_PER_PACK * numberOfPacks;
    // Sets are moved first, so that a suit completed by this move already counts in the win test.
    checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    return CardEngine::checkIfWon();
}

void ScorpionController::checkScore()
{
    if (!keepCardsInColumns) {
        CardEngine::checkScore();
        return;
    }
    score = SuitSets::cardsInOrderOnKings(columns);
    // This branch bypasses the engine's checkScore, so it has to announce the new score itself.
    emit scoreChanged();
}
