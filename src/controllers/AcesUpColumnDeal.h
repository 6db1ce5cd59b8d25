#pragma once

#include <functional>

class Card;

// A deal that sends every ace it meets to the foundations while it deals a
// fixed number of other cards round the columns; the first card after those
// goes back on the stock and ends the deal.
class AcesUpColumnDeal
{
public:
    // How the rules class places a card: on its foundation, on a column, back on the stock.
    struct Placing
    {
        std::function<void(Card *)> toFoundation;
        std::function<void(Card *, int column)> toColumn;
        std::function<void(Card *)> toStock;
    };

    AcesUpColumnDeal(int cardsForColumns, int numberOfColumns);

    void deal(int index, Card *card, const Placing &placing);

private:
    int m_cardsForColumns;
    int m_numberOfColumns;
    // Aces sent up so far.
    int offset = 0;
};
