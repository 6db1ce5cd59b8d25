/*
 * Sorts each dealt card by its index into consecutive ranges whose bounds come from the shape, so
 * the object keeps no progress of its own and relies on indexes arriving in order. Rigged cards
 * and the base card share toFoundation to find their pile.
 */
#include "controllers/ReserveDeal.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"
#include "controllers/FoundationBaseRank.h"

using Line = LineOfCardPlaceholders;

void ReserveDeal::deal(int index, Card *card, const Table &table) const
{
    // With no rigged cards, 13 in the reserve, a base card and four columns, indexes 0 to 12 are
    // the reserve, 13 the base card, 14 to 17 the columns and 18 the stock.
    const int reserveEnd = m_shape.riggedCards + m_shape.reserveCards;
    const int baseCards = m_shape.baseCard == BaseCard::None ? 0 : 1;
    const int columnsStart = reserveEnd + baseCards;
    if (index < m_shape.riggedCards) {
        toFoundation(card, table);
    } else if (index < reserveEnd) {
        table.reserve->addCard(card, 0, false, -1, false, table.withSound);
        if (index == reserveEnd - 1)
            table.reserve->turnoverCard(card, false);
    } else if (index < columnsStart) {
        toFoundation(card, table);
        if (m_shape.baseCard == BaseCard::RelabelWithRotation)
            FoundationBaseRank::relabelWithRotation(table.foundations, card->number, table.numbersArray);
        else
            FoundationBaseRank::relabel(table.foundations, card->number);
    } else if (index < columnsStart + table.columns->numberOfPlaceholders) {
        table.columns->addCard(card, index - columnsStart, false, -1, false, table.withSound);
    } else {
        table.stock->addCard(card, 0, false, -1, false, table.withSound);
    }
}

void ReserveDeal::toFoundation(Card *card, const Table &table)
{
    for (Line *foundation : table.foundations->array) {
        if (foundation->checkIfSuitIsAllowed(card->suit) && foundation->getPlaceholder(0).isEmpty()) {
            foundation->addCard(card, 0, false, -1, false, table.withSound);
            // Stops at the first match; with two foundations of one suit the card would otherwise
            // be added to both.
            return;
        }
    }
}
