/*
 * Pairing tests and a search that work on card pointers without moving anything. topCards gathers
 * the candidates, and anyPair runs one of the tests, or another match, over them.
 */
#include "controllers/CardPairs.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace CardPairs {

bool addUpTo(const Card *a, const Card *b, int sum)
{
    // A card never pairs with itself: for a sum of 14, two different sevens match, but one seven
    // chosen twice does not. A null card gives false.
    return a && b && a != b && a->number + b->number == sum;
}

bool sameRank(const Card *a, const Card *b)
{
    return a && b && a != b && a->number == b->number;
}

bool onTop(const Card *card)
{
    const LineOfCardPlaceholders *line = card ? card->placeholders : nullptr;
    return line && line->getPlaceholder(card->currentPlaceholderNumber).tailItem() == card;
}

std::vector<Card *> topCards(const std::vector<LineOfCardPlaceholders *> &lines)
{
    std::vector<Card *> cards;
    for (const LineOfCardPlaceholders *line : lines) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            // Empty piles add nothing, so a position in the result is not a pile number.
            if (Card *top = line->getPlaceholder(pile).tailItem())
                cards.push_back(top);
        }
    }
    return cards;
}

bool anyPair(const std::vector<Card *> &cards, const std::function<bool(const Card *, const Card *)> &match)
{
    for (size_t first = 0; first < cards.size(); ++first) {
        // Each pair is tried in one order, so match must not depend on which card comes first.
        for (size_t second = first + 1; second < cards.size(); ++second) {
            if (match(cards[first], cards[second]))
                return true;
        }
    }
    return false;
}

} // namespace CardPairs
