#include "controllers/TriangleDeal.h"

#include "cardLibrary/LineOfCardPlaceholders.h"

using Line = LineOfCardPlaceholders;

bool TriangleDeal::deal(Card *card, Line *columns, bool withSound)
{
    const int numberOfColumns = columns->numberOfPlaceholders;
    if (startXOffset >= numberOfColumns)
        return false;
    columns->addCard(card, columnNumberStart % numberOfColumns, false, -1, false, withSound);
    // On columns that turn every dealt card, the table turns this one too; turning it here would undo that.
    if (rowStarts == RowStarts::FaceUp && startXOffset == columnNumberStart
        && columns->flipOverCards != Line::FLIP_OVER_ALL_CARDS)
        columns->turnoverCard(card, false);
    if (++columnNumberStart == numberOfColumns) {
        ++startXOffset;
        columnNumberStart = startXOffset;
    }
    return true;
}
