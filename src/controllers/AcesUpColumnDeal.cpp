/*
 * Routes each dealt card by rank and running count, so one object serves a single deal taken in
 * index order.
 */
#include "controllers/AcesUpColumnDeal.h"

#include "cardLibrary/Card.h"

AcesUpColumnDeal::AcesUpColumnDeal(int cardsForColumns, int numberOfColumns)
    : m_cardsForColumns(cardsForColumns), m_numberOfColumns(numberOfColumns)
{
}

void AcesUpColumnDeal::deal(int index, Card *card, const Placing &placing)
{
    if (card->number == 1) {
        ++offset;
        placing.toFoundation(card);
    } else if (index - offset < m_cardsForColumns) {
        // With four columns, index 6 after two aces gives 4 % 4, column 0.
        placing.toColumn(card, (index - offset) % m_numberOfColumns);
    } else {
        placing.toStock(card);
    }
}
