/*
 * Lists table cards in the order they can be lifted off, and tells by counting alone whether the
 * stock has them all.
 */
#include "controllers/Gathering.h"

#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

namespace Gathering {

ListHead<Card *> pileByPileFromTheTop(const PlaceholdersArray *lines)
{
    ListHead<Card *> list;
    for (const LineOfCardPlaceholders *line : lines->array) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            const ListHead<Card *> &cards = line->getPlaceholder(pile);
            for (auto node = cards.tail(); node; node = node->previous())
                list.addTail(node->item);
        }
    }
    return list;
}

bool isComplete(const LineOfCardPlaceholders *stock, const PlaceholdersArray *foundations, int deckSize)
{
    int home = 0;
    // Only pile 0 of each foundation line is counted.
    for (const LineOfCardPlaceholders *foundation : foundations->array)
        home += foundation->getPlaceholder(0).length();
    // With 104 cards and 30 on foundations, the stock is complete at 74.
    return stock->getPlaceholder(0).length() == deckSize - home;
}

} // namespace Gathering
