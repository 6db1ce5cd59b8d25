/*
 * Decides whether a game is lost by putting questions to the engine's lines and rule hooks.
 * noMoveLeft first needs the stock to be spent, then looks for a card that can go to a foundation,
 * then for a waste card or a run that fits elsewhere, and stops at the first hit. usefulMoveExists
 * answers for one set of cards and turns down moves that moveIsUseful finds pointless.
 */
#include "cardLibrary/LossSearch.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"

using Line = LineOfCardPlaceholders;

// A missing stock, or one whose placeholders are not shown, counts as spent. With unlimited
// redeals (maxRedeals of -1) an empty stock does too, because reachableWasteCards then covers the
// cards that later deals would bring up.
bool LossSearch::stockSpent() const
{
    const CardEngine &e = m_engine;
    const Line *stock = e.turnoverPile;
    if (!stock || !stock->showPlaceholders)
        return true;
    if (!stock->getPlaceholder(0).isEmpty())
        return false;
    return e.numberOfRedeals == e.maxRedeals || e.maxRedeals == -1;
}

std::vector<Card *> LossSearch::reachableWasteCards() const
{
    const CardEngine &e = m_engine;
    if (!e.discardPile)
        return {};
    const std::vector<Card *> waste = e.discardPile->getPlaceholder(0).toVector();
    if (waste.empty())
        return {};
    if (e.maxRedeals != -1)
        return {waste.back()};
    // With unlimited redeals, the cards that come on top deal after deal through the whole waste.
    const int n = std::max(1, e.numberOfCardsToDeal);
    const int k = static_cast<int>(waste.size());
    std::vector<Card *> reachable;
    if (k > n) {
        // With 8 waste cards dealt by 3 this takes positions 2 and 5, and the last card, at 7, is
        // added below. With 9 cards the bound k - 1 keeps out position 8, which would otherwise be
        // listed twice.
        for (int position = n - 1; position < k - 1; position += n)
            reachable.push_back(waste[static_cast<size_t>(position)]);
    }
    reachable.push_back(waste.back());
    return reachable;
}

bool LossSearch::canGoHome(Card *card)
{
    CardEngine &e = m_engine;
    if (card->showingBack())
        return false;
    const Cards single(card);
    for (Line *foundation : e.finalSlots->array) {
        // The foundation's own test comes first; the rule hook can still veto the move to that
        // pile.
        if (foundation->canCardsBeAdded(single)
            && e.doAnythingWithCardBeforeRemove(card, single, foundation, foundation->getPlaceholderNumberFindNumber(single)))
            return true;
    }
    return false;
}

bool LossSearch::anyTopCardCanGoHome(Line *line)
{
    for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
        if (Card *top = line->getPlaceholder(pile).tailItem(); top && canGoHome(top))
            return true;
    }
    return false;
}

bool LossSearch::anyRunCanMove(Line *line)
{
    for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
        const Cards &cards = line->getPlaceholder(pile);
        // Starts at the top card and goes one card deeper each time. The first deeper card that
        // may not be moved ends the walk, so nothing beneath it is tried.
        for (auto node = cards.tail(); node; node = node->previous()) {
            if (node != cards.tail() && !line->canCardBeMoved(node->item, false))
                break;
            if (m_engine.checkIfCardsCanBeAddedToAnyPlaceholder(cards.getElementsAfterPosition(node->item)))
                return true;
        }
    }
    return false;
}

bool LossSearch::noMoveLeft()
{
    CardEngine &e = m_engine;
    if (!stockSpent())
        return false;
    Line *firstSlots = e.temporarySlots->getLine(0);
    // The option of the first line decides for the whole group.
    if (firstSlots && firstSlots->moveStackOption != Line::CANNOT_SELECT_CARDS) {
        for (Line *line : e.temporarySlots->array) {
            if (anyTopCardCanGoHome(line))
                return false;
        }
    }
    if (e.columns && e.columns->moveStackOption != Line::CANNOT_SELECT_CARDS && anyTopCardCanGoHome(e.columns))
        return false;
    const std::vector<Card *> waste = reachableWasteCards();
    for (Card *card : waste) {
        if (canGoHome(card))
            return false;
    }
    for (Card *card : waste) {
        if (e.checkIfCardsCanBeAddedToAnyPlaceholder(Cards(card)))
            return false;
    }
    if (e.columns && anyRunCanMove(e.columns))
        return false;
    for (Line *line : e.temporarySlots->array) {
        if (anyRunCanMove(line))
            return false;
    }
    return true;
}

bool LossSearch::moveIsUseful(const Cards &cards, Line *line)
{
    Card *first = cards.headItem();
    const int target = line->getPlaceholderNumberFindNumber(cards);
    Card *below = nullptr;
    if (first->placeholders) {
        const Cards &source = first->placeholders->getPlaceholder(first->currentPlaceholderNumber);
        // Finds the card directly beneath the moved ones; below stays null when they start their
        // pile.
        for (auto node = source.head(); node && node->next(); node = node->next()) {
            if (node->next()->item == first) {
                below = node->item;
                break;
            }
        }
    }
    Card *top = target >= 0 ? line->getPlaceholder(target).tailItem() : nullptr;
    if (!below && !top)
        return false; // a whole pile into an empty pile changes nothing
    if (!below || !top)
        return true;
    // Moving a 6 from one 7 to another 7 gains nothing by itself, so it counts only if the 7 it
    // uncovers can go to a foundation.
    if (top->number == below->number)
        return canGoHome(below);
    return true;
}

bool LossSearch::usefulMoveExists(const Cards &cards)
{
    CardEngine &e = m_engine;
    Card *first = cards.headItem();
    if (!first)
        return false;
    // The waste is asked without moveIsUseful, unlike the columns and the temporary slots below.
    if (e.discardPile && e.discardPile->canCardBeAddedToAnyPlaceholder(cards)
        && e.doAnythingWithCardBeforeRemove(first, cards, e.discardPile, 0))
        return true;
    if (e.columns && e.columns->canCardBeAddedToAnyPlaceholder(cards) && moveIsUseful(cards, e.columns)
        && e.doAnythingWithCardBeforeRemove(first, cards, e.columns, e.columns->getPlaceholderNumberFindNumber(cards)))
        return true;
    if (Line *line = e.temporarySlots->canCardBeAddedToAnyPlaceholder(cards);
        line && moveIsUseful(cards, line)
        && e.doAnythingWithCardBeforeRemove(first, cards, line, line->getPlaceholderNumberFindNumber(cards)))
        return true;
    return false;
}
