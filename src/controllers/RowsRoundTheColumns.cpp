#include "controllers/RowsRoundTheColumns.h"

#include "cardLibrary/LineOfCardPlaceholders.h"

using Line = LineOfCardPlaceholders;

RowsRoundTheColumns::RowsRoundTheColumns(int end, int firstFaceUp) : m_end(end), m_firstFaceUp(firstFaceUp)
{
}

bool RowsRoundTheColumns::deal(int position, Card *card, Line *columns, bool withSound) const
{
    if (position >= m_end)
        return false;
    columns->addCard(card, position % columns->numberOfPlaceholders, false, -1, false, withSound);
    // On columns that turn every dealt card, the table turns this one too; turning it here would undo that.
    if (position >= m_firstFaceUp && columns->flipOverCards != Line::FLIP_OVER_ALL_CARDS)
        columns->turnoverCard(card, false);
    return true;
}
