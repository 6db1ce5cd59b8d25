/*
 * Runs a discard game on four columns: the first four cards go to the engine's own start deal, the
 * rest to the stock, and a click on a column's top card sends it to the discard pile or into an
 * empty column. Both moves pass through moveTo, and canBeDiscarded decides between them. The win
 * and loss tests hold off until the stock is empty and then read only the columns.
 */
#include "controllers/AcesUpController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"

namespace {
constexpr int PILES = 4;
constexpr int ACE = 14;
} // namespace

AcesUpController::AcesUpController()
{
    numbersArray = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ACE};
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void AcesUpController::setupSubclass()
{
    addTurnoverPile(212, 112);
    addDiscardPile(687, 112, Line::CANNOT_SELECT_CARDS);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, PILES,
               Line::FLIP_OVER_ALL_CARDS, 328, 112);
}

void AcesUpController::addCardStart(int index, Card *card)
{
    if (index < PILES)
        CardEngine::addCardStart(index, card);
    else
        addCardToTurnoverPile(card);
}

bool AcesUpController::canBeDiscarded(const Card *card) const
{
    if (card->number == ACE)
        return false;
    for (int pile = 0; pile < PILES; ++pile) {
        const Card *top = columns->getPlaceholder(pile).tailItem();
        // The card is itself the top of its own pile, so that pile is passed over; a 9 of hearts
        // can go when a queen of hearts tops another pile.
        if (top && top != card && top->suit == card->suit && top->number > card->number)
            return true;
    }
    return false;
}

void AcesUpController::moveTo(Card *card, Line *line, int pile)
{
    clearUndoArray();
    moveCardToFrontOfView(card);
    columns->removeCardFromCurrentPosition(card);
    line->addCard(card, pile);
}

bool AcesUpController::cardInColumnMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (!card || card->placeholders != columns || !CardPairs::onTop(card))
        return false;
    if (canBeDiscarded(card)) {
        moveTo(card, discardPile, 0);
        return false;
    }
    // Into a space: the piles after this one, round to those before it.
    for (int step = 1; step < PILES; ++step) {
        // From pile 2 the steps try piles 3, 0 and 1; step stops short of PILES, so the card's own
        // pile is never tried.
        const int pile = (card->currentPlaceholderNumber + step) % PILES;
        if (columns->getPlaceholder(pile).isEmpty()) {
            moveTo(card, columns, pile);
            break;
        }
    }
    return false;
}

bool AcesUpController::checkIfWon()
{
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    for (int pile = 0; pile < PILES; ++pile) {
        if (columns->getPlaceholder(pile).length() != 1)
            return false;
    }
    return true;
}

bool AcesUpController::checkIfLost()
{
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    const std::vector<Card *> tops = CardPairs::topCards({columns});
    // A short count means an empty pile, which can still take a card.
    if (static_cast<int>(tops.size()) < PILES)
        return false;
    // Four different suits leave nothing to discard. Four aces pass this test too, so checkIfWon
    // has to be asked first.
    return !CardPairs::anyPair(tops, [](const Card *a, const Card *b) { return a->suit == b->suit; });
}
