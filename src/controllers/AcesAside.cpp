/*
 * Lifts aces off the tail cards of the rows' slots and stacks them on the waste, handing each to
 * the caller's toFront once it lies there.
 */
#include "controllers/AcesAside.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

namespace AcesAside {

void putOnWaste(const PlaceholdersArray *rows, LineOfCardPlaceholders *waste, const std::function<void(Card *)> &toFront)
{
    constexpr int ACES = 4;
    int moved = 0;
    for (LineOfCardPlaceholders *row : rows->array) {
        // After the fourth ace the remaining rows are still visited, but their loops end at once.
        for (int slot = 0; slot < row->numberOfPlaceholders && moved < ACES; ++slot) {
            Card *card = row->getPlaceholder(slot).tailItem();
            if (!card || card->number != 1)
                continue;
            row->removeCardFromCurrentPosition(card, true, false);
            waste->addCard(card);
            toFront(card);
            ++moved;
        }
    }
}

} // namespace AcesAside
