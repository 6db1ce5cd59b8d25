/*
 * Plays on four rows read as one line of places numbered 0 to 51, converting between a place and
 * its row and slot by division by 13. Piles stand without gaps from place 0, and the search for
 * the first empty place, the score and the loss test all rely on that. A chosen pair merges the
 * later pile into the earlier and then closes the gap; a press on the stock fills the first empty
 * place.
 */
#include "controllers/AccordionController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int PLACES_PER_ROW = 13;
// Must stay the number of rows times PLACES_PER_ROW, in step with the 4 and 13 given to m_deal.
constexpr int PLACES = 52;
constexpr int PACK = 52;
constexpr int DEALT_AT_THE_START = 2;
} // namespace

AccordionController::AccordionController(bool dealAllCards) : dealAllCards(dealAllCards) {}

void AccordionController::setupSubclass()
{
    addTurnoverPile(12, 72, !dealAllCards);
    // The rows are added from the top down, so that line n holds places 13n to 13n + 12.
    for (qreal y : {178, 278, 378, 478})
        addTemporarySlotLocal(5, y);
}

void AccordionController::addTemporarySlotLocal(qreal x, qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_CARDS, 3, PLACES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, x, y, -1, -1, -1, -1, true,
                      false, false, 15, false, false);
}

void AccordionController::addCardStart(int index, Card *card)
{
    // Without the full deal, cards 0 and 1 go to the row and cards from index 2 on to the stock.
    if (!dealAllCards && index >= DEALT_AT_THE_START) {
        addCardToTurnoverPile(card);
        return;
    }
    addCardToTemporarySlot(card, m_deal.lineNumber(), m_deal.placeholderNumber());
    m_deal.advance();
}

AccordionController::Line *AccordionController::rowOf(int place) const
{
    return temporarySlots->getLine(place / PLACES_PER_ROW);
}

const ListHead<Card *> &AccordionController::pileAt(int place) const
{
    // In a pile the head is the bottom card and the tail the top one. Place 52 would ask for a
    // fifth row, so callers check the range first.
    return rowOf(place)->getPlaceholder(place % PLACES_PER_ROW);
}

int AccordionController::placeOf(const Card *card) const
{
    // Row 2, slot 5 is place 31, and 31 / 13 and 31 % 13 give 2 and 5 back.
    return PLACES_PER_ROW * card->currentGroupPlaceholderNumber + card->currentPlaceholderNumber;
}

int AccordionController::firstEmptyPlace() const
{
    int place = 0;
    while (place < PLACES && !pileAt(place).isEmpty())
        ++place;
    return place;
}

bool AccordionController::checkIfCardsCorrectDistanceApart(int place, int otherPlace)
{
    const int distance = std::abs(place - otherPlace);
    // Places 12 and 13 are neighbours although a row ends between them. Distance 0, two cards of
    // the same pile, is refused.
    return distance == 1 || distance == 3;
}

void AccordionController::moveCardsToPlaceholder(Card *bottomCard, int row, int slot)
{
    Line *from = bottomCard->placeholders;
    // The run is collected before the removal, while the cards still lie in their old line.
    const ListHead<Card *> cards = from->selectCards(bottomCard);
    from->removeCardFromCurrentPosition(bottomCard);
    moveCardsToFrontOfView(cards);
    temporarySlots->getLine(row)->addCards(cards, slot, false, -1, false, false);
}

void AccordionController::tryToMovePreviouslySelectedCards()
{
    Card *pending = previouslySelectedCards->headItem();
    Card *pressed = selectedCards->headItem();
    for (const Card *card : {pending, pressed}) {
        // Either selection may have no head card; past this loop both pointers can be used.
        if (!card || card->lineOfPlaceholders != temporarySlots || !CardPairs::onTop(card))
            return;
    }
    const int first = placeOf(pending);
    const int second = placeOf(pressed);
    const bool match = pending->suit == pressed->suit || pending->number == pressed->number;
    if (!match || !checkIfCardsCorrectDistanceApart(first, second))
        return;
    // All tests come before this call, so a refused pair leaves the undo list and the piles
    // untouched.
    clearUndoArray();
    const int earlier = std::min(first, second);
    // The order of choosing does not matter: with places 4 and 7, pile 7 lands on pile 4. The loop
    // then brings pile 8 to 7, 9 to 8 and so on. If the last pile was the one moved, the loop ends
    // at once.
    moveCardsToPlaceholder(pileAt(std::max(first, second)).headItem(), earlier / PLACES_PER_ROW,
                           earlier % PLACES_PER_ROW);
    // Every pile behind the gap moves up one place.
    for (int gap = firstEmptyPlace(); gap + 1 < PLACES && !pileAt(gap + 1).isEmpty(); ++gap)
        moveCardsToPlaceholder(pileAt(gap + 1).headItem(), gap / PLACES_PER_ROW, gap % PLACES_PER_ROW);
    playMoveSound();
}

void AccordionController::cardsOnTurnoverPileMouseUp()
{
    Card *card = turnoverPile->getPlaceholder(0).tailItem();
    const int place = firstEmptyPlace();
    if (!card || place == PLACES)
        return;
    clearUndoArray();
    turnoverPile->removeCardFromCurrentPosition(card);
    moveCardToFrontOfView(card);
    rowOf(place)->addCard(card, place % PLACES_PER_ROW, true);
}

void AccordionController::tryToSelectPlaceholderTurnoverPile(Placeholder *) {}

bool AccordionController::checkIfWon()
{
    return pileAt(0).length() == PACK;
}

// The cards that lie on other cards: every card but one per pile, and none of the stock's.
void AccordionController::checkScore()
{
    int piles = 0;
    for (const Line *row : temporarySlots->array) {
        // Counting may stop at a row's first empty slot because piles leave no gaps.
        for (int slot = 0; slot < row->numberOfPlaceholders && !row->getPlaceholder(slot).isEmpty(); ++slot)
            ++piles;
    }
    // Two cards dealt and 50 in the stock score 52 - 2 - 50 = 0; a single pile of all cards scores
    // 51.
    score = PACK - piles - turnoverPile->getPlaceholder(0).length();
    emit scoreChanged();
}

bool AccordionController::checkIfLost()
{
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    // Looking back from each pile is enough, since the later pile of a possible pair finds the
    // earlier one.
    for (int place = 0; place < PLACES && !pileAt(place).isEmpty(); ++place) {
        const Card *top = pileAt(place).tailItem();
        for (int back : {1, 3}) {
            // Place 2 has a pile one place before it but none three before, so the range is
            // checked first.
            const Card *before = place >= back ? pileAt(place - back).tailItem() : nullptr;
            if (before && (before->suit == top->suit || before->number == top->number))
                return false;
        }
    }
    return true;
}
