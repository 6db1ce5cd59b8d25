/*
 * Clicks carry the play here: the mouse-up handlers try a foundation first and report false
 * whatever happens. After a move, the win test refills the wings from the trunk and then opens up
 * the trunk's last card. That opening changes the trunk's move rule, so it leaves its own undo
 * record, which applySpecialUndo reads back.
 */
#include "controllers/EagleWingController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/FoundationBaseRank.h"

namespace {
constexpr int LAST_TRUNK_CARD = 12;
constexpr int BASE_CARD = 13;
constexpr int FIRST_WING_CARD = 14;
// The deal splits by index: 0 to 12 form the trunk, 13 is the base card, 14 to 21 fill the eight
// wings, and the remaining 30 cards of the pack make the stock.
constexpr int LAST_WING_CARD = 21;
} // namespace

EagleWingController::EagleWingController()
    : clickMoves(*this)
{
    maxRedeals = 2;
}

void EagleWingController::setupSubclass()
{
    addTurnoverPile(425, 73);
    addDiscardPile(509, 73, Line::CANNOT_MOVE_CARDS);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, 8,
               Line::FLIP_OVER_ALL_CARDS, 425, 193);
    columns->updateHeight(CARD_HEIGHT);
    // The trunk gives up no card until its last, and turns nothing up beneath a card it gives away.
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_SELECT_CARDS, 10, 1, Line::FLIP_OVER_NO_CARDS, 708, 313, -1, -1, -1, -1, true,
                      false, false, 15, true, true, QString(), -1, false);
    addFinalSlots(749, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, QString(), 1, false, QString(), -1, -1,
                  true, false);
}

void EagleWingController::addCardStart(int index, Card *card)
{
    if (index <= LAST_TRUNK_CARD) {
        addCardToTemporarySlot(card, 0, 0);
    } else if (index == BASE_CARD) {
        addCardToFinalSlot(card);
        FoundationBaseRank::relabel(finalSlots, card->number);
    } else if (index <= LAST_WING_CARD) {
        // Index 14 gives wing 0 and index 21 gives wing 7.
        addCardToColumn(card, (index - FIRST_WING_CARD) % columns->numberOfPlaceholders);
    } else {
        addCardToTurnoverPile(card);
    }
}

void EagleWingController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    // Set again after the base class has resized the table, so that the one-card height is the
    // last one applied.
    columns->updateHeight(CARD_HEIGHT);
}

bool EagleWingController::tryToMoveSelectedCardToFinalSlots()
{
    // True means that the card went to a foundation; with nothing selected the answer is false and
    // no move is tried.
    return selectedCards && !selectedCards->isEmpty()
           && clickMoves.toFoundation(finalSlots, selectedCards->headItem());
}

bool EagleWingController::cardInColumnMouseUp()
{
    tryToMoveSelectedCardToFinalSlots();
    return false;
}

bool EagleWingController::cardInTemporarySlotMouseUp()
{
    tryToMoveSelectedCardToFinalSlots();
    return false;
}

bool EagleWingController::cardOnDiscardPileMouseUp()
{
    // Stops here once the card has gone home, since the same click must not also place it in a
    // wing.
    if (tryToMoveSelectedCardToFinalSlots() || !selectedCards || selectedCards->isEmpty())
        return false;
    // A wing is normally still empty at this point only when the trunk has run out, because
    // checkIfWon offers the gaps to the trunk first.
    for (int wing = 0; wing < columns->numberOfPlaceholders; ++wing) {
        if (columns->getPlaceholder(wing).isEmpty()) {
            clickMoves.toPile(selectedCards->headItem(), columns, wing);
            break;
        }
    }
    return false;
}

bool EagleWingController::checkIfWon()
{
    Line *line = trunk();
    const auto &cards = line->getPlaceholder(0);
    if (!cards.isEmpty()) {
        // The length is tested after this fill: with two trunk cards and one empty wing, one card
        // leaves and the other is turned up below. If the fill takes the last card itself, nothing
        // is left to turn.
        EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(line),
                              [this](Card *card) { moveCardToFrontOfView(card); });
        // The last trunk card turns up once and may then be clicked home, or drawn into the next empty wing.
        if (cards.length() == 1 && cards.tailItem()->showingBack()) {
            // The face-down test above keeps this from running again, and from adding a second
            // undo record, on later calls.
            line->turnoverCard(cards.tailItem());
            line->moveStackOption = Line::CANNOT_MOVE_CARDS;
            addSpecialUndoCard();
        }
    }
    return CardEngine::checkIfWon();
}

void EagleWingController::applySpecialUndo(UndoCard *, bool isUndo)
{
    // The only special record written here is the one for the opened trunk, so the direction alone
    // tells which rule to set.
    trunk()->moveStackOption = isUndo ? Line::CANNOT_SELECT_CARDS : Line::CANNOT_MOVE_CARDS;
}
