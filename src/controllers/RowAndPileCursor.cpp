#include "controllers/RowAndPileCursor.h"

RowAndPileCursor::RowAndPileCursor(int numberOfLines, int pilesPerLine, Order order)
    : m_numberOfLines(numberOfLines), m_pilesPerLine(pilesPerLine), m_order(order)
{
}

void RowAndPileCursor::advance()
{
    // The inner counter runs first; when it wraps, the outer one moves on.
    const bool acrossLines = m_order == Order::AcrossLines;
    int &inner = acrossLines ? m_lineNumber : m_placeholderNumber;
    int &outer = acrossLines ? m_placeholderNumber : m_lineNumber;
    const int innerCount = acrossLines ? m_numberOfLines : m_pilesPerLine;
    const int outerCount = acrossLines ? m_pilesPerLine : m_numberOfLines;
    if (++inner < innerCount)
        return;
    inner = 0;
    if (++outer == outerCount)
        outer = 0;
}
