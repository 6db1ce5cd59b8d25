#include "controllers/ClickMoves.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

ClickMoves::ClickMoves(std::function<void()> openStep, std::function<void(Card *)> bringToFront)
    : m_openStep(std::move(openStep)), m_bringToFront(std::move(bringToFront))
{
}

bool ClickMoves::toFoundation(PlaceholdersArray *foundations, Card *card, const std::function<bool(int)> &allowed) const
{
    for (int index = 0; index < foundations->numberOfLines(); ++index) {
        LineOfCardPlaceholders *foundation = foundations->getLine(index);
        if ((allowed && !allowed(index)) || !foundation->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(card)))
            continue;
        toPile(card, foundation, 0);
        return true;
    }
    return false;
}

void ClickMoves::toPile(Card *card, LineOfCardPlaceholders *line, int pile) const
{
    m_openStep();
    m_bringToFront(card);
    card->placeholders->removeCardFromCurrentPosition(card);
    line->addCard(card, pile);
}
