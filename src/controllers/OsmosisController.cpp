/*
 * Builds four foundations, one suit to each, where a lower one may take just the ranks already
 * present in the one above. The seventeenth card dealt fixes the first suit and the rank that
 * opens the others. From then on the suits not yet claimed are kept in remainingSuits and copied
 * to the unopened foundations, so playing, undoing and redoing an opening card must each update
 * both. A click on the waste or reserve and the lost test share one rule for choosing the target.
 */
#include "controllers/OsmosisController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int RESERVE_PILES = 4;
constexpr int RESERVE_CARDS = 16;
constexpr int BASE_CARD = 16;
} // namespace

OsmosisController::OsmosisController(bool dealAllCardsFaceUp, int numberOfCardsToDeal)
    : dealAllCardsFaceUp(dealAllCardsFaceUp), clickMoves(*this)
{
    this->numberOfCardsToDeal = numberOfCardsToDeal;
    shiftKeyEnabled = false;
}

void OsmosisController::setupSubclass()
{
    addTurnoverPile(185, 281);
    addDiscardPile(266, 281, Line::CANNOT_MOVE_CARDS);
    addTemporarySlots(Line::RIGHT, Line::VERTICAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, RESERVE_PILES,
                      dealAllCardsFaceUp ? Line::FLIP_OVER_ALL_CARDS : Line::FLIP_OVER_NO_CARDS, 377, 122, 200);
    // Cards reach the foundations only by the class's own rule; their words serve the display and the win test.
    addFinalSlots(533, 122, 10, Line::VERTICAL, Line::CANNOT_SELECT_CARDS, Line::ANY_COLOUR,
                  Line::ALLOW_ALL_CARDS_AT_POSITION, true, Line::RIGHT, 430, -1, false, false);
}

void OsmosisController::addCardStart(int index, Card *card)
{
    // Sixteen cards go round the four piles, so indexes 12 to 15 end on top.
    if (index < RESERVE_CARDS) {
        addCardToTemporarySlot(card, 0, index % RESERVE_PILES);
        // Osmosis shows each pile's top card only.
        if (!dealAllCardsFaceUp && index >= RESERVE_CARDS - RESERVE_PILES)
            temporarySlots->getLine(0)->turnoverCard(card, false);
    } else if (index == BASE_CARD) {
        addCardToFinalSlot(card, 0);
        // The base suit must leave the list before the loop below hands the list to the other
        // foundations.
        removeSuit(card->suit);
        foundation(0)->updatePlaceholderSuits({card->suit});
        finalSlots->updatePlaceholderCardNumbers(card->number);
        for (int index = 1; index < finalSlots->numberOfLines(); ++index)
            foundation(index)->updatePlaceholderSuits(remainingSuits);
    } else {
        addCardToTurnoverPile(card);
    }
}

void OsmosisController::addSuit(const QString &suit)
{
    remainingSuits.append(suit);
}

void OsmosisController::removeSuit(const QString &suit)
{
    QStringList left = remainingSuits;
    left.removeAll(suit);
    remainingSuits = left;
}

// Gives the foundation that takes the card, or -1. The first foundation's suit is accepted in any
// order of rank, and a card of the base rank opens the next empty foundation. Other cards need
// their rank in the foundation above: if that one holds 7 and 9 of spades and hearts have opened
// below it, the 9 of hearts goes, while the 10 waits for the 10 of spades.
int OsmosisController::canCardBeAddedToFinalSlots(const Card *card) const
{
    if (foundation(0)->checkIfSuitIsAllowed(card->suit))
        return 0;
    const int count = finalSlots->numberOfLines();
    if (card->number == foundation(0)->cardInSpace()) {
        for (int index = 1; index < count; ++index) {
            if (foundation(index)->getPlaceholder(0).isEmpty())
                return index;
        }
        return -1;
    }
    for (int index = 1; index < count; ++index) {
        const Line *own = foundation(index);
        // Empty foundations still list the unclaimed suits as allowed, so they are passed over to
        // find the one that really belongs to this suit.
        if (own->getPlaceholder(0).isEmpty() || !own->checkIfSuitIsAllowed(card->suit))
            continue;
        const auto &above = foundation(index - 1)->getPlaceholder(0);
        for (auto node = above.head(); node; node = node->next()) {
            if (node->item->number == card->number)
                return index;
        }
        return -1;
    }
    return -1;
}

bool OsmosisController::cardOnDiscardPileMouseUp()
{
    return playToFoundation();
}

bool OsmosisController::cardInTemporarySlotMouseUp()
{
    return playToFoundation();
}

bool OsmosisController::playToFoundation()
{
    if (!selectedCards || selectedCards->isEmpty())
        return false;
    Card *card = selectedCards->headItem();
    // Placed without the foundation's own acceptance test: the rule has chosen it.
    if (const int target = canCardBeAddedToFinalSlots(card); target >= 0) {
        // The move comes first, because checkFinalSlotSuits recognises an opening card by finding
        // it alone on its foundation.
        clickMoves.toPile(card, foundation(target), 0);
        checkFinalSlotSuits(card, target);
    }
    return false;
}

void OsmosisController::checkFinalSlotSuits(Card *card, int foundationNumber)
{
    // With more than one card the suit was settled earlier. An opening card ties its foundation to
    // its suit and narrows the choice of the later ones; foundation 0 is settled in the deal.
    if (foundation(foundationNumber)->getPlaceholder(0).length() != 1)
        return;
    const int count = finalSlots->numberOfLines();
    for (int index = 1; index < count; ++index) {
        if (foundation(index)->getPlaceholder(0).tailItem() != card)
            continue;
        foundation(index)->updatePlaceholderSuits({card->suit});
        removeSuit(card->suit);
        for (int later = index + 1; later < count; ++later)
            foundation(later)->updatePlaceholderSuits(remainingSuits);
        return;
    }
}

void OsmosisController::doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo)
{
    Card *card = record->card;
    // Acts before the card leaves, while it still lies alone on its foundation; afterwards its
    // former place could not be told from here.
    if (!isUndo || record->action != UndoCard::MOVE || !card || card->lineOfPlaceholders != finalSlots
        || card->placeholders->getPlaceholder(0).length() != 1)
        return;
    // The foundation's first card goes back: its suit is free again.
    addSuit(card->suit);
    // The foundation about to become empty is included along with those already empty, so they end
    // up with the same list of suits.
    for (int index = 1; index < finalSlots->numberOfLines(); ++index) {
        const auto &cards = foundation(index)->getPlaceholder(0);
        if (cards.isEmpty() || cards.tailItem() == card)
            foundation(index)->updatePlaceholderSuits(remainingSuits);
    }
}

void OsmosisController::doAnythingAfterUndoApplied(UndoCard *record, bool isUndo)
{
    Card *card = record->card;
    // Redo plays the opening card again, so its suit is claimed once more after it has landed.
    if (!isUndo && record->action == UndoCard::MOVE && card && card->lineOfPlaceholders == finalSlots)
        checkFinalSlotSuits(card, card->currentGroupPlaceholderNumber);
}

bool OsmosisController::checkIfLost()
{
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    for (Line *reserve : temporarySlots->array) {
        for (int pile = 0; pile < reserve->numberOfPlaceholders; ++pile) {
            if (Card *top = reserve->getPlaceholder(pile).tailItem(); top && canCardBeAddedToFinalSlots(top) >= 0)
                return false;
        }
    }
    // The waste cards that come on top in a later pass through the stock.
    const std::vector<Card *> waste = discardPile->getPlaceholder(0).toVector();
    // At least 1, or the loop below would never advance.
    const int perClick = std::max(1, numberOfCardsToDeal);
    const int size = static_cast<int>(waste.size());
    // Looks at the cards a further pass would uncover. Dealing three at a time with eight waste
    // cards, it tests positions 2 and 5; the last card, position 7, is tested in the return line.
    for (int position = perClick - 1; position < size - 1; position += perClick) {
        if (canCardBeAddedToFinalSlots(waste[static_cast<size_t>(position)]) >= 0)
            return false;
    }
    return waste.empty() || canCardBeAddedToFinalSlots(waste.back()) < 0;
}

bool OsmosisController::checkIfOtherFinalSlotsContainEnoughCards(Card *)
{
    return false;
}
