/*
 * Builds a two-pack table and deals it in three stretches: seven cards to the reserve, then cards
 * to the columns until the triangle helper refuses one, and the rest to the stock. A veto on moves
 * keeps the reserve's cards off the columns.
 */
#include "controllers/SevenDevilsController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int RESERVE_CARDS = 7;
} // namespace

SevenDevilsController::SevenDevilsController()
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void SevenDevilsController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10,
               7, Line::FLIP_OVER_NO_CARDS, 425, 193);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193);
    addFinalSlots(425, 73, 10, Line::HORIZONTAL);
}

void SevenDevilsController::addCardStart(int index, Card *card)
{
    if (index < RESERVE_CARDS) {
        addCardToTemporarySlot(card, 0, 0);
        // Index 6 is the last card laid on the reserve and so its top one; no other reserve card
        // is turned during the deal.
        if (index == RESERVE_CARDS - 1)
            temporarySlots->getLine(0)->turnoverCard(card, false);
    } else if (!m_triangle.deal(card, columns, showAnimations)) {
        addCardToTurnoverPile(card);
    }
}

// The reserve's cards go only to the foundations.
bool SevenDevilsController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    // Refused before the base class is asked; its own check still decides on the other moves.
    if (card->lineOfPlaceholders == temporarySlots && line == columns)
        return false;
    return CardEngine::doAnythingWithCardBeforeRemove(card, cards, line, pile);
}
