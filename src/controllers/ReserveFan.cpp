/*
 * Redraws the overlap of a reserve by raising its cards in pile order, so the last pile's card
 * ends up in front.
 */
#include "controllers/ReserveFan.h"

#include "cardLibrary/LineOfCardPlaceholders.h"

namespace ReserveFan {

void restoreOrder(const LineOfCardPlaceholders *reserve, const std::function<void(Card *)> &bringToFront)
{
    for (int pile = 0; pile < reserve->numberOfPlaceholders; ++pile) {
        if (Card *card = reserve->getPlaceholder(pile).tailItem())
            bringToFront(card);
    }
}

} // namespace ReserveFan
