/*
 * Deals seventeen fans round one discard pile and moves a fan's top card there when its rank is
 * next to the pile's top. The same adjacency test decides a release in cardInTemporarySlotMouseUp
 * and the search for a remaining move in checkIfLost, so the two must stay alike. The win is read
 * from the discard pile, as the constructor sets.
 */
#include "controllers/BlackHoleController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int CARDS_PER_FAN = 3;
constexpr int ACE = 1;
} // namespace

BlackHoleController::BlackHoleController()
{
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void BlackHoleController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addDiscardPile(450, 269, Line::CANNOT_SELECT_CARDS);
    // Three fans here, three pairs of two-fan lines and a last line of two make 3 + 12 + 2 = 17
    // fans, room for the 51 cards left after the ace.
    addTemporarySlotsCopy(3, 290, 69);
    for (qreal y : {169, 269, 369}) {
        addTemporarySlotsCopy(2, 130, y);
        addTemporarySlotsCopy(2, 610, y);
    }
    addTemporarySlotsCopy(2, 370, 469);
}

void BlackHoleController::addTemporarySlotsCopy(int count, qreal x, qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 89, count, Line::FLIP_OVER_ALL_CARDS, x, y);
}

void BlackHoleController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    const auto aceOfSpades = [](const Card *card) { return card->number == ACE && card->suit == Line::SPADE; };
    // addCardStart sends index 0 to the discard pile unseen, so the ace has to be the stock's top
    // card.
    StockRigging::putOnTop(turnoverPile, StockRigging::takeOut(turnoverPile, aceOfSpades, 1));
}

void BlackHoleController::addCardStart(int index, Card *card)
{
    if (index == 0) {
        addCardToDiscardPile(card);
        return;
    }
    addCardToTemporarySlot(card, groupNumber, placeholderNumber);
    // The length is read after the card has gone in, so the third card moves the deal on, first
    // along the line's fans and then to the next line.
    if (temporarySlots->getLine(groupNumber)->getPlaceholder(placeholderNumber).length() < CARDS_PER_FAN)
        return;
    if (++placeholderNumber == temporarySlots->getLine(groupNumber)->numberOfPlaceholders) {
        ++groupNumber;
        placeholderNumber = 0;
    }
}

bool BlackHoleController::cardInTemporarySlotMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (card && card->lineOfPlaceholders == temporarySlots && CardPairs::onTop(card)
        && WastePlay::adjacent(card, discardPile->getPlaceholder(0).tailItem(), true))
        m_hole.play(card, discardPile);
    return false;
}

bool BlackHoleController::checkIfLost()
{
    const Card *top = discardPile->getPlaceholder(0).tailItem();
    // One playable top card is enough to go on; when the fans are all empty nothing matches and
    // the answer is true.
    for (const Card *card : CardPairs::topCards(temporarySlots->array)) {
        if (WastePlay::adjacent(card, top, true))
            return false;
    }
    return true;
}
