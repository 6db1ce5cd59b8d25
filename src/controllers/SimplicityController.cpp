/*
 * Sets up twelve piles as two lines of six and deals by index: card 0 to a foundation, cards 1 to
 * 12 to the piles and the later ones to the stock.
 */
#include "controllers/SimplicityController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"

namespace {
constexpr int PILES_PER_ROW = 6;
constexpr int LAST_TABLEAU_CARD = 2 * PILES_PER_ROW;
} // namespace

SimplicityController::SimplicityController()
{
    maxRedeals = 0;
}

void SimplicityController::setupSubclass()
{
    addTurnoverPile(409, 433);
    addDiscardPile(490, 433);
    addTemporarySlotsLocal(193);
    addTemporarySlotsLocal(313);
    // The rank mark shows once the deal has set the base rank.
    addFinalSlots(328, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void SimplicityController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 247, y, -1,
                      -1, -1, -1, true, true);
}

void SimplicityController::addCardStart(int index, Card *card)
{
    if (index == 0) {
        addCardToFinalSlot(card);
        // The base rank is known only once the first card is dealt, so the foundations are
        // relabelled here and not in setupSubclass.
        FoundationBaseRank::relabelWithRotation(finalSlots, card->number, numbersArray);
    } else if (index <= LAST_TABLEAU_CARD) {
        // Index 0 went to the foundation, so one is taken off first: index 7 gives row 1, pile 0,
        // and index 12 gives row 1, pile 5.
        const int row = (index - 1) / PILES_PER_ROW;
        addCardToTemporarySlot(card, row, (index - 1) % PILES_PER_ROW);
    } else {
        addCardToTurnoverPile(card);
    }
}
