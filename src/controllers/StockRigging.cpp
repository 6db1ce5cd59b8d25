/*
 * Reorders the stock before the deal by lifting chosen cards out and laying them back on its tail,
 * which is the top. Since takeOut collects from the top down and putOnTop adds in list order, a
 * round trip turns the cards round: the one met last is dealt first.
 */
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
        // Steps on before the removal, which takes the card out of the list being walked.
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

void stackTwoRanks(LineOfCardPlaceholders *stock, int under, int over, int each)
{
    int unders = 0;
    int overs = 0;
    const std::vector<Card *> taken = takeOut(
        stock,
        [&](const Card *card) {
            // The raised counter is at least 1, so this counts the card and accepts it in one go;
            // once `each` are held, further cards of the rank stay in the stock.
            if (card->number == under && unders < each)
                return ++unders > 0;
            if (card->number == over && overs < each)
                return ++overs > 0;
            return false;
        },
        2 * each);
    std::vector<Card *> lower, upper;
    for (Card *card : taken)
        (card->number == under ? lower : upper).push_back(card);
    // The lower rank goes back first, because what is added last is dealt first.
    putOnTop(stock, lower);
    putOnTop(stock, upper);
}

void acesFirst(LineOfCardPlaceholders *stock, int count)
{
    putOnTop(stock, takeOut(stock, [](const Card *card) { return card->number == 1; }, count));
}

} // namespace StockRigging
