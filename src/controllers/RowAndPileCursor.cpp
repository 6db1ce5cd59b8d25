/*
 * Steps a line and pile position through a block, one place per advance, wrapping to the start
 * after the last.
 */
#include "controllers/RowAndPileCursor.h"

#include <cstddef>
#include <utility>

// Parentheses matter here: they make numberOfLines entries of pilesPerLine, where braces would
// make a list of two numbers.
RowAndPileCursor::RowAndPileCursor(int numberOfLines, int pilesPerLine, Order order)
    : m_piles(static_cast<size_t>(numberOfLines), pilesPerLine), m_order(order)
{
}

RowAndPileCursor::RowAndPileCursor(std::vector<int> pilesOfEachLine)
    : m_piles(std::move(pilesOfEachLine)), m_order(Order::AlongLines)
{
}

void RowAndPileCursor::advance()
{
    const int lines = static_cast<int>(m_piles.size());
    if (m_order == Order::AcrossLines) {
        if (++m_lineNumber < lines)
            return;
        m_lineNumber = 0;
        // The first line's length serves for all, since this order is only set by the constructor
        // that gives the lines equal lengths.
        if (++m_placeholderNumber == m_piles.front())
            m_placeholderNumber = 0;
        return;
    }
    // For lengths 2 and 3 the places run (0,0), (0,1), (1,0), (1,1), (1,2), then (0,0) again.
    if (++m_placeholderNumber < m_piles.at(static_cast<size_t>(m_lineNumber)))
        return;
    m_placeholderNumber = 0;
    if (++m_lineNumber == lines)
        m_lineNumber = 0;
}
