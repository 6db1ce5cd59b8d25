/*
 * Carries out the planner games' automatic refill and their click to a foundation. The refill
 * joins the step already open, while a card sent home goes through the shared click moves and is
 * then reported to the table as placed.
 */
#include "controllers/PlannerMoves.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

bool PlannerMoves::refillWaste(Line *stock, Line *waste) const
{
    if (!stock || !waste || !waste->getPlaceholder(0).isEmpty())
        return false;
    Card *card = stock->getPlaceholder(0).tailItem();
    if (!card)
        return false;
    stock->removeCardFromCurrentPosition(card);
    waste->addCard(card, 0, card->showingBack());
    m_steps.bringToFront(card);
    return true;
}

bool PlannerMoves::releaseSendsHome(const PointerEvent &event, std::optional<Cards> &selectedCards,
                                    const std::optional<Cards> &previouslySelectedCards,
                                    PlaceholdersArray *foundations, const std::function<bool(const Card *)> &clickable,
                                    const FoundationTest &fits) const
{
    if (!m_table.allowInteraction() || !selectedCards || selectedCards->isEmpty())
        return false;
    Card *pressed = selectedCards->headItem();
    Card *card = previouslySelectedCards && !previouslySelectedCards->isEmpty() ? previouslySelectedCards->headItem()
                                                                                : pressed;
    // The selection is still untouched here, so the table's own release handling can carry on with
    // it.
    if (!card->placeholders || !clickable(card))
        return false;
    // Only a pile's top card can be pressed there; it goes home alone or stays.
    if (card->placeholders->getPlaceholder(card->currentPlaceholderNumber).tailItem() == card
        && sendHome(card, foundations, fits)) {
        card->highlighted = false;
        card->hideHighlight();
    }
    // This runs even when no foundation took the card: the click is used up either way. The
    // mouse-out goes to the pressed card, which may differ from the pending card that was tried.
    selectedCards.reset();
    PointerEvent out = event;
    out.target = pressed;
    m_table.tryToMouseOut(out);
    return true;
}

bool PlannerMoves::sendHome(Card *card, PlaceholdersArray *foundations, const FoundationTest &fits) const
{
    // An empty test admits every foundation, leaving the choice to the foundation line's own rule.
    const auto allowed = [&](int index) { return !fits || fits(foundations->getLine(index), card); };
    if (!m_clicks.toFoundation(foundations, card, allowed))
        return false;
    m_steps.cardPlaced(card);
    return true;
}
