/*
 * Moves matching cards onto pile 0 of the discard pile through the lent table steps. Both entry
 * points test first and open the step only once the move is certain, so a refused click opens
 * none.
 */
#include "controllers/PairRemoval.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

bool PairRemoval::pairOff(const std::optional<Cards> &pending, const std::optional<Cards> &pressed,
                          LineOfCardPlaceholders *discardPile, const Match &match)
{
    Card *first = pending ? pending->headItem() : nullptr;
    Card *second = pressed ? pressed->headItem() : nullptr;
    // Pressing the pending card again makes both pointers equal, which ends here. The match test
    // therefore gets two different, non-null cards.
    if (!first || !second || first == second || !match(first, second))
        return false;
    m_steps.openStep();
    // Each card leaves and lands in turn, so that its move record gets its redo side.
    const bool firstInFront = first->zValue() > second->zValue();
    for (Card *card : {firstInFront ? first : second, firstInFront ? second : first}) {
        card->highlighted = false;
        card->hideHighlight();
        card->placeholders->removeCardFromCurrentPosition(card);
        discardPile->addCard(card, 0, false, -1, false, m_ownSounds);
    }
    if (!m_ownSounds)
        m_steps.playSound(first);
    m_steps.toFront(first);
    return true;
}

bool PairRemoval::removeAlone(Card *card, LineOfCardPlaceholders *discardPile,
                              const std::function<bool(const Card *)> &alone)
{
    // The test runs only on a real card, so a caller may pass the head of an empty selection
    // unchecked.
    if (!card || !alone(card))
        return false;
    m_steps.openStep();
    card->placeholders->removeCardFromCurrentPosition(card);
    discardPile->addCard(card);
    card->highlightedAndSelected = false;
    card->highlighted = false;
    card->hideHighlight();
    m_steps.toFront(card);
    return true;
}
