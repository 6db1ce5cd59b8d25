#include "controllers/ShiftingController.h"

#include "cardLibrary/Card.h"

ShiftingController::ShiftingController()
{
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void ShiftingController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 4,
               Line::FLIP_OVER_NO_CARDS, 424, 192, false, QString(), Line::IGNORE_NUMBERS);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::ANY_COLOUR, 1, true);
}

// The first card goes to the waste; the next one ends the deal.
void ShiftingController::addCardStart(int index, Card *card)
{
    if (index == 0)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

bool ShiftingController::checkIfWon()
{
    m_planner.refillWaste(turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}

bool ShiftingController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int pile)
{
    if (card->placeholders != columns || line != columns)
        return true;
    const Card *top = columns->getPlaceholder(pile).tailItem();
    return top ? top->number == card->number + 1 : card->number == 13;
}

// The loss test tries every column, not just the first one the columns' own
// rules take (they take any card), so no shift and no place for the waste
// card that is left goes unseen.
bool ShiftingController::checkIfCardsCanBeAddedToAnyPlaceholder(const Cards &cards)
{
    if (CardEngine::checkIfCardsCanBeAddedToAnyPlaceholder(cards))
        return true;
    Card *card = cards.headItem();
    if (!card || (card->placeholders != columns && card->placeholders != discardPile))
        return false;
    const bool shift = card->placeholders == columns;
    const Cards &source = card->placeholders->getPlaceholder(card->currentPlaceholderNumber);
    const auto below = source.length() > 1 ? source.tail()->previous() : nullptr;
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
        const Card *top = columns->getPlaceholder(pile).tailItem();
        if ((shift && pile == card->currentPlaceholderNumber)
            || !doAnythingWithCardBeforeRemove(card, cards, columns, pile))
            continue;
        // A pile's only card into an empty column gains nothing, nor a card shifted between two
        // piles of one rank unless the card it uncovers can go home.
        if (!below && !top)
            continue;
        if (below && top && top->number == below->item->number
            && !finalSlots->canCardBeAddedToAnyPlaceholder(Cards(below->item)))
            continue;
        return true;
    }
    return false;
}
