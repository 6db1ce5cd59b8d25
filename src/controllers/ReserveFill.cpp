/*
 * Moves cards one by one from a reserve pile to the empty piles of another line until either runs
 * out.
 */
#include "controllers/ReserveFill.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace ReserveFill {

int fillEmptyPiles(LineOfCardPlaceholders *reserve, int reservePile, LineOfCardPlaceholders *targets,
                   const std::function<void(Card *)> &bringToFront)
{
    const auto &cards = reserve->getPlaceholder(reservePile);
    int filled = 0;
    // The reserve is tested again before each pile: two cards and three empty piles fill the first
    // two and return 2.
    for (int pile = 0; pile < targets->numberOfPlaceholders && !cards.isEmpty(); ++pile) {
        if (!targets->getPlaceholder(pile).isEmpty())
            continue;
        Card *card = cards.tailItem();
        reserve->removeCardFromCurrentPosition(card);
        // Passing showingBack turns only a face-down card; one already face up stays so.
        targets->addCard(card, pile, card->showingBack());
        bringToFront(card);
        ++filled;
    }
    return filled;
}

} // namespace ReserveFill
