#pragma once

#include <vector>

// A deal cursor over a block of lines of piles: the line and the pile that
// take the next dealt card. It walks across the lines first (line 0 pile 0,
// line 1 pile 0, ..., line 0 pile 1, ...) or along each line first, and starts
// again at the first place after the last.
class RowAndPileCursor
{
public:
    enum class Order { AcrossLines, AlongLines };

    RowAndPileCursor(int numberOfLines, int pilesPerLine, Order order);
    // Along lines of their own lengths: past a line's last pile to pile 0 of the next line.
    explicit RowAndPileCursor(std::vector<int> pilesOfEachLine);

    int lineNumber() const { return m_lineNumber; }
    int placeholderNumber() const { return m_placeholderNumber; }

    void advance();

private:
    std::vector<int> m_piles;
    Order m_order;
    int m_lineNumber = 0;
    int m_placeholderNumber = 0;
};
