/*
 * Lists the tableau cards in the order they return to the stock, and recognises the moment the
 * last of them has landed.
 */
#include "controllers/TableauGathering.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "controllers/Gathering.h"

namespace TableauGathering {

ListHead<Card *> order(const std::vector<LineOfCardPlaceholders *> &lines)
{
    ListHead<Card *> cards;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        for (int pile = (*line)->numberOfPlaceholders - 1; pile >= 0; --pile) {
            // With first-line piles of 1, 2 and 3, 4, bottom card first, the list ends in 4, 3, 2,
            // 1.
            for (auto node = (*line)->getPlaceholder(pile).tail(); node; node = node->previous())
                cards.addTail(node->item);
        }
    }
    return cards;
}

bool complete(const Card *card, const LineOfCardPlaceholders *stock, const PlaceholdersArray *foundations,
              int deckSize)
{
    // An empty stock never counts as gathered, even when the foundations hold the whole deck.
    return !card->movedWithUndo && Card::NUMBER_OF_CARDS_MOVING() == 0 && !stock->getPlaceholder(0).isEmpty()
           && Gathering::isComplete(stock, foundations, deckSize);
}

} // namespace TableauGathering
