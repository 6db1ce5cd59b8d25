/*
 * Carries out a clicked card's move as one undo step. toFoundation picks the target, and toPile
 * does the moving.
 */
#include "controllers/ClickMoves.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardTableSteps.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

bool ClickMoves::toFoundation(PlaceholdersArray *foundations, Card *card, const std::function<bool(int)> &allowed) const
{
    for (int index = 0; index < foundations->numberOfLines(); ++index) {
        LineOfCardPlaceholders *foundation = foundations->getLine(index);
        // An empty `allowed` permits every foundation.
        if ((allowed && !allowed(index)) || !foundation->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(card)))
            continue;
        toPile(card, foundation, 0);
        return true;
    }
    return false;
}

void ClickMoves::toPile(Card *card, LineOfCardPlaceholders *line, int pile) const
{
    m_table.openStep();
    m_table.bringToFront(card);
    // The old pile is reached through card->placeholders, so removal comes before addCard.
    card->placeholders->removeCardFromCurrentPosition(card);
    line->addCard(card, pile);
}
