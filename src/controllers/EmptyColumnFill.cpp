#include "controllers/EmptyColumnFill.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace EmptyColumnFill {

void fill(LineOfCardPlaceholders *columns, const Source &next, const Placed &placed)
{
    for (int column = 0; column < columns->numberOfPlaceholders; ++column) {
        if (!columns->getPlaceholder(column).isEmpty())
            continue;
        Card *card = next();
        if (!card)
            return;
        card->placeholders->removeCardFromCurrentPosition(card);
        columns->addCard(card, column, card->showingBack());
        placed(card);
    }
}

Source topCardOf(LineOfCardPlaceholders *line)
{
    return [line] { return line->getPlaceholder(0).tailItem(); };
}

} // namespace EmptyColumnFill
