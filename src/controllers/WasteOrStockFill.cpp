#include "controllers/WasteOrStockFill.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace WasteOrStockFill {

int fillEmptyPiles(const std::vector<LineOfCardPlaceholders *> &targets, LineOfCardPlaceholders *waste,
                   LineOfCardPlaceholders *stock, const std::function<void(Card *)> &bringToFront)
{
    int filled = 0;
    for (LineOfCardPlaceholders *line : targets) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            if (!line->getPlaceholder(pile).isEmpty())
                continue;
            LineOfCardPlaceholders *source = waste && !waste->getPlaceholder(0).isEmpty() ? waste : stock;
            Card *card = source ? source->getPlaceholder(0).tailItem() : nullptr;
            if (!card)
                return filled;
            source->removeCardFromCurrentPosition(card);
            line->addCard(card, pile, card->showingBack());
            bringToFront(card);
            ++filled;
        }
    }
    return filled;
}

} // namespace WasteOrStockFill
