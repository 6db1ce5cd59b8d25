/*
 * Deals two rows of five piles, sending the first two aces straight to the foundations, and then
 * sinks the kings within their piles.
 */
#include "controllers/GoodMeasureController.h"

#include "cardLibrary/Card.h"
#include "controllers/StackedRows.h"

namespace {
constexpr int ROWS = 2;
constexpr int PILES_PER_ROW = 5;
constexpr int ACES_TO_FOUNDATIONS = 2;
} // namespace

GoodMeasureController::GoodMeasureController()
    : pileInTurn(ROWS, PILES_PER_ROW, RowAndPileCursor::Order::AlongLines)
{
}

void GoodMeasureController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlotsLocal(73);
    addTemporarySlotsLocal(340);
    addFinalSlots(667, 73, 24, Line::VERTICAL);
}

void GoodMeasureController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 232, y, -1,
                      250, -1, -1, true, false, false, CARD_OVERLAP_VERTICAL);
}

void GoodMeasureController::addCardStart(int, Card *card)
{
    // An ace sent home does not advance the cursor, so the piles stay even: the other 50 cards
    // make ten piles of five. The third and fourth aces are dealt like any other card.
    if (card->number == 1 && numberOfAcesFound < ACES_TO_FOUNDATIONS) {
        addCardToFinalSlot(card);
        ++numberOfAcesFound;
        return;
    }
    addCardToTemporarySlot(card, pileInTurn.lineNumber(), pileInTurn.placeholderNumber());
    pileInTurn.advance();
}

void GoodMeasureController::anythingElseAfterCardsDealt()
{
    // This has to wait for the whole deal, since a later card could still put a king on top of a
    // pile.
    moveKingsToBottomOfTemporarySlots();
}

void GoodMeasureController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    StackedRows::fitToHeight(temporarySlots, STAGE_HEIGHT());
}
