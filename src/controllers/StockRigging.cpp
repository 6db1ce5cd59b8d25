#include "controllers/StockRigging.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace StockRigging {

std::vector<Card *> takeOut(LineOfCardPlaceholders *stock, const std::function<bool(const Card *)> &wanted, int count)
{
    std::vector<Card *> taken;
    auto node = stock->getPlaceholder(0).tail();
    while (node && (count < 0 || static_cast<int>(taken.size()) < count)) {
        Card *card = node->item;
        node = node->previous();
        if (wanted(card)) {
            stock->removeCardFromCurrentPosition(card, false, false);
            taken.push_back(card);
        }
    }
    return taken;
}

void putOnTop(LineOfCardPlaceholders *stock, const std::vector<Card *> &cards)
{
    // The cards stand where the stock's pile is, so they land at once, silently.
    for (Card *card : cards)
        stock->addCard(card, 0, false, -1, false, false);
}

} // namespace StockRigging
