/*
 * Deals a layout of eight rows in two lines, with the rules of play set up on the lines
 * themselves. setupSubclass makes the stock, the rows and the foundations; addCardStart then
 * routes each dealt card, and dealToRowInTurn steps the cursor that remembers the next row from
 * one call to the next.
 */
#include "controllers/BeleagueredCastleController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int WINGS = 2;
constexpr int ROWS_PER_WING = 4;
} // namespace

BeleagueredCastleController::BeleagueredCastleController(bool dealAcesToFinalSlots)
    : rowInTurn(WINGS, ROWS_PER_WING, RowAndPileCursor::Order::AcrossLines),
      dealAcesToFinalSlots(dealAcesToFinalSlots)
{
}

void BeleagueredCastleController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlotsLocal(Line::LEFT, 355, 11);
    addTemporarySlotsLocal(Line::RIGHT, 545);
    // Runs count the empty rows of both wings.
    Line *left = temporarySlots->getLine(0);
    Line *right = temporarySlots->getLine(1);
    left->relatedPlaceholders = right;
    right->relatedPlaceholders = left;
    addFinalSlots(450, 88, 24, Line::VERTICAL);
}

void BeleagueredCastleController::addTemporarySlotsLocal(const QString &stackDirection, qreal x, qreal areaX)
{
    addTemporarySlots(stackDirection, Line::VERTICAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::ANY_COLOUR, 24, ROWS_PER_WING, Line::FLIP_OVER_ALL_CARDS, x, 88, 415, -1, areaX, -1, true,
                      false, true);
}

void BeleagueredCastleController::addCardStart(int, Card *card)
{
    // An ace sent to the foundations leaves the cursor alone, so the next card takes the row the
    // ace would have had. Of 52 cards 48 then make eight rows of six; with the flag off, the first
    // four rows in turn get a seventh.
    if (dealAcesToFinalSlots && card->number == 1)
        addCardToFinalSlot(card);
    else
        dealToRowInTurn(card);
}

void BeleagueredCastleController::dealToRowInTurn(Card *card)
{
    addCardToTemporarySlot(card, rowInTurn.lineNumber(), rowInTurn.placeholderNumber());
    rowInTurn.advance();
}
