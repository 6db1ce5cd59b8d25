/*
 * Works out column and facing from the deal index alone.
 */
#include "controllers/RoundDeal.h"

#include "cardLibrary/LineOfCardPlaceholders.h"

bool RoundDeal::deal(int index, Card *card, LineOfCardPlaceholders *columns, bool withSound) const
{
    if (index >= cardsDealt)
        return false;
    const int column = index % columns->numberOfPlaceholders;
    columns->addCard(card, column, false, -1, false, withSound);
    // Either test turns the card up. With {49, 21, 4} on seven columns, index 17 (column 3) stays
    // down, while 18 (column 4) and 24 (column 3) are turned.
    if (index >= faceDownBelow || column >= faceDownColumns)
        columns->turnoverCard(card, false);
    return true;
}
