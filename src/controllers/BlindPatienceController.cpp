/*
 * Sets up a two-pack game without redeals and deals it. Each card is first offered to rows, and
 * the 64 of the 104 that are not part of the tableau form the stock.
 */
#include "controllers/BlindPatienceController.h"

namespace {
constexpr int TABLEAU_CARDS = 40;
} // namespace

BlindPatienceController::BlindPatienceController() : rows(TABLEAU_CARDS, TABLEAU_CARDS)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void BlindPatienceController::setupSubclass()
{
    addTurnoverPile(70, 73);
    addDiscardPile(151, 73);
    // An uncovered card stays face down.
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 10,
               Line::FLIP_OVER_NO_CARDS, 84, 193, false, QString(), QString(), true, nullptr, true, QString(), nullptr,
               false);
    addFinalSlots(262, 73, 10, Line::HORIZONTAL);
}

void BlindPatienceController::addCardStart(int index, Card *card)
{
    // A true answer means deal has already placed the card.
    if (!rows.deal(index, card, columns, showAnimations))
        addCardToTurnoverPile(card);
}
