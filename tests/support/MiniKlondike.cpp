/*
 * Turns its Options into a small Klondike table: the constructor sets the engine's own fields,
 * setupSubclass() lays out the piles, and addCardStart() places one card a call, with m_row and
 * m_column keeping the place in the triangle between calls.
 */
#include "support/MiniKlondike.h"

#include "cardLibrary/Card.h"

MiniKlondike::MiniKlondike(const Options &options) : m_options(options)
{
    numberOfCardsToDeal = options.cardsToDeal;
    numberOfPacks = options.packs;
    maxRedeals = options.redeals;
    whereToAddCardsFromTurnoverPile = options.stockDeal;
}

void MiniKlondike::setupSubclass()
{
    using Line = LineOfCardPlaceholders;
    addTurnoverPile(206, 73);
    addDiscardPile(287, 73);
    addColumns(Line::ALLOW_ONLY_KING_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10,
               m_options.columns, Line::FLIP_OVER_NO_CARDS, 206, 193);
    addFinalSlots(449, 73, 10, Line::HORIZONTAL);
}

void MiniKlondike::addCardStart(int index, Card *card)
{
    if (m_options.dealEverything) {
        CardEngine::addCardStart(index, card);
        return;
    }
    const int count = columns->numberOfPlaceholders;
    if (m_row >= count) {
        addCardToTurnoverPile(card);
        return;
    }
    addCardToColumn(card, m_column);
    if (m_column == m_row)
        columns->turnoverCard(card, false);
    // With 7 columns, row 0 fills columns 0 to 6, row 1 columns 1 to 6 and row 6 column 6 alone:
    // 28 cards, after which m_row is 7 and the rest goes to the stock.
    if (++m_column == count) {
        ++m_row;
        m_column = m_row;
    }
}
