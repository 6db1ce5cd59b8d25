/*
 * Walks the piles of a columns line, without changing them, to score the runs that stand on kings
 * and to tell whether the columns are all occupied or have too few cards to go round.
 */
#include "controllers/SuitSets.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace SuitSets {

namespace {
constexpr int KING = 13;
} // namespace

int cardsInOrderOnKings(const LineOfCardPlaceholders *columns)
{
    int score = 0;
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
        auto node = columns->getPlaceholder(pile).head();
        // An empty pile has no head node, so that test must come before the card is read.
        if (!node || node->item->showingBack() || node->item->number != KING)
            continue;
        const Card *king = node->item;
        // The king itself is the first match, so 13, 12, 11 in one suit followed by a 9 score 3.
        // After an ace the wanted rank is 0, which ends a full run at 13.
        for (int rank = KING; node && node->item->number == rank && node->item->suit == king->suit; --rank) {
            ++score;
            node = node->next();
        }
    }
    return score;
}

bool everyColumnHoldsACard(const LineOfCardPlaceholders *columns)
{
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
        if (columns->getPlaceholder(pile).isEmpty())
            return false;
    }
    return true;
}

bool tooFewCardsForTheColumns(const LineOfCardPlaceholders *columns)
{
    int cards = 0;
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile)
        cards += columns->getPlaceholder(pile).length();
    // Nine cards on ten columns are too few; ten are just enough.
    return cards < columns->numberOfPlaceholders;
}

} // namespace SuitSets
