/*
 * Places cards one at a time, remembering between calls whose turn it is.
 */
#include "controllers/GroupDeal.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"

#include <algorithm>

void GroupDeal::deal(Card *card, PlaceholdersArray *lines, bool withSound)
{
    const int lastLine = lines->numberOfLines() - 1;
    const int lineNumber = std::min(currentGroupNumber, lastLine);
    LineOfCardPlaceholders *line = lines->getLine(lineNumber);
    const int pile = lineNumber < currentGroupNumber ? line->numberOfPlaceholders - 1 : currentPlaceholderNumber;
    lines->addCards(ListHead<Card *>(card), lineNumber, pile, false, withSound);
    // The pile's real length decides, so cards already lying there count: with groups of three, a
    // pile holding two takes one more. Surplus cards return here too, leaving the counters
    // unchanged.
    if (lineNumber < currentGroupNumber || line->getPlaceholder(pile).length() < m_cardsPerPile)
        return;
    if (++currentPlaceholderNumber == line->numberOfPlaceholders) {
        currentPlaceholderNumber = 0;
        ++currentGroupNumber;
    }
}

void GroupDeal::restart()
{
    currentGroupNumber = 0;
    currentPlaceholderNumber = 0;
}
