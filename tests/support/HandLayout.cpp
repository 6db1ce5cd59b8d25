/*
 * Clears a dealt table and lets a test place its cards by hand. The constructor pauses the table,
 * then lifts the cards face up into m_cards; the take methods remove a card from that list and
 * put() lays it on a pile. The destructor unpauses the table.
 */
#include "support/HandLayout.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "support/CardNotation.h"
#include "support/TableDriver.h"

#include <algorithm>

HandLayout::HandLayout(TableDriver &driver) : m_table(driver.engine()), m_cards(driver.allCards())
{
    m_table.pause();
    for (Card *card : m_cards) {
        card->placeholders->removeCards({card});
        if (card->showingBack())
            card->turnover();
    }
}

HandLayout::~HandLayout()
{
    m_table.unpause();
}

Card *HandLayout::take(const QString &notation)
{
    const CardNotation::Written written = CardNotation::parse(notation);
    return take(written.number, written.suit);
}

Card *HandLayout::take(int rank, const QString &suit)
{
    auto found = std::find_if(m_cards.begin(), m_cards.end(),
                              [&](const Card *card) { return card->number == rank && card->suit == suit; });
    if (found == m_cards.end())
        return nullptr;
    Card *card = *found;
    // Erased from the list, so a second request for the same card finds another copy or returns
    // null.
    m_cards.erase(found);
    return card;
}

Card *HandLayout::takeAny()
{
    if (m_cards.empty())
        return nullptr;
    Card *card = m_cards.back();
    m_cards.pop_back();
    return card;
}

void HandLayout::put(Card *card, LineOfCardPlaceholders *line, int pile, bool faceDown)
{
    if (faceDown != card->showingBack())
        card->turnover();
    line->addCard(card, pile, false, -1, true, false);
}

// With lowest 11 this places 13, 12 and 11; above 13 it places nothing. The cards of the run must
// not have been taken before.
void HandLayout::putRun(const QString &suit, int lowest, LineOfCardPlaceholders *line, int pile)
{
    for (int rank = 13; rank >= lowest; --rank)
        put(take(rank, suit), line, pile);
}
