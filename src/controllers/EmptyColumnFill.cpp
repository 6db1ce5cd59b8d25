/*
 * Walks the columns once from the left, moving one card from the source into each gap.
 */
#include "controllers/EmptyColumnFill.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace EmptyColumnFill {

int fill(LineOfCardPlaceholders *columns, const Source &next, const Placed &placed)
{
    int filled = 0;
    for (int column = 0; column < columns->numberOfPlaceholders; ++column) {
        if (!columns->getPlaceholder(column).isEmpty())
            continue;
        // The source is asked only when a gap is found, and its first empty answer ends the walk.
        Card *card = next();
        if (!card)
            break;
        card->placeholders->removeCardFromCurrentPosition(card);
        columns->addCard(card, column, card->showingBack());
        placed(card);
        ++filled;
    }
    return filled;
}

Source topCardOf(LineOfCardPlaceholders *line)
{
    // Looks up the top card afresh on each call, so the line must outlive the source.
    return [line] { return line->getPlaceholder(0).tailItem(); };
}

} // namespace EmptyColumnFill
