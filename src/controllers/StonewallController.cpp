/*
 * Hands the first 36 cards to the engine's column deal, turns over those in every other row, and
 * puts the remaining cards one to a pile into a fanned reserve. The reserve's stacking order is
 * restored from two places: when a reserve card comes to rest, and after an undo made without
 * animations.
 */
#include "controllers/StonewallController.h"

#include "cardLibrary/Card.h"
#include "controllers/ReserveFan.h"

namespace {
constexpr int COLUMN_CARDS = 36;
constexpr int ROW = 6;
constexpr qreal RESERVE_GAP = -76;
} // namespace

void StonewallController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, ROW,
               Line::FLIP_OVER_NO_CARDS, 247, 73);
    addTemporarySlots(Line::VERTICAL, Line::VERTICAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, RESERVE_GAP, 16, Line::FLIP_OVER_ALL_CARDS, 136, 73, -1,
                      -1, -1, -1, false);
    addFinalSlots(761, 73, 24, Line::VERTICAL);
}

void StonewallController::addCardStart(int index, Card *card)
{
    if (index >= COLUMN_CARDS) {
        // Index 36 goes to reserve pile 0 and index 51 to pile 15, the last of the sixteen.
        addCardToTemporarySlot(card, 0, index - COLUMN_CARDS);
        return;
    }
    // The engine places the card first, because the columns line can only turn a card it holds.
    // Index 13 gives row 13 / 6 = 2 and stays as dealt; index 20 gives row 3 and is turned.
    CardEngine::addCardStart(index, card);
    // The second, fourth and sixth rows lie face up.
    if ((index / ROW) % 2 == 1)
        columns->turnoverCard(card, false);
}

void StonewallController::checkOrderingOnTemporarySlots()
{
    ReserveFan::restoreOrder(temporarySlots->getLine(0), [this](Card *card) { moveCardToFrontOfView(card); });
}

void StonewallController::onCardStoppedMoving(Card *card)
{
    if (card->lineOfPlaceholders == temporarySlots)
        checkOrderingOnTemporarySlots();
    CardEngine::onCardStoppedMoving(card);
}

void StonewallController::undoStep(bool countMove)
{
    CardEngine::undoStep(countMove);
    // With animations on, the reordering is left to onCardStoppedMoving.
    if (!showAnimations)
        checkOrderingOnTemporarySlots();
}
