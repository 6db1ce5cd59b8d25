/*
 * Tests ranks, plays single cards onto the waste and empties the stock once the layout is gone. It
 * reaches the table through the callbacks in m_steps; finishIfCleared sets the caller's addMode,
 * and step acts only while that mode is set.
 */
#include "controllers/WastePlay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace {
constexpr int ACE = 1;
constexpr int KING = 13;
constexpr int PACK = 52;
} // namespace

bool WastePlay::adjacent(const Card *card, const Card *top, bool aceKingWrap)
{
    if (!card || !top)
        return false;
    if (card->number == top->number + 1 || card->number == top->number - 1)
        return true;
    return aceKingWrap && ((card->number == ACE && top->number == KING) || (card->number == KING && top->number == ACE));
}

void WastePlay::play(Card *card, LineOfCardPlaceholders *waste)
{
    m_steps.openStep();
    m_steps.toFront(card);
    card->placeholders->removeCardFromCurrentPosition(card);
    waste->addCard(card);
}

void WastePlay::finishIfCleared(QString &addMode, const LineOfCardPlaceholders *stock,
                                const LineOfCardPlaceholders *waste)
{
    // With 20 cards on the stock the waste must hold 32, which leaves none on the layout. An empty
    // stock has nothing to finish.
    const int onStock = stock->getPlaceholder(0).length();
    if (onStock == 0 || onStock + waste->getPlaceholder(0).length() != PACK)
        return;
    addMode = TURNOVER_TO_DISCARD;
    step(addMode, stock);
}

bool WastePlay::step(const QString &addMode, const LineOfCardPlaceholders *stock)
{
    if (addMode != TURNOVER_TO_DISCARD)
        return false;
    if (!stock->getPlaceholder(0).isEmpty())
        m_steps.dealOne();
    // Without animations the function calls itself until the stock is empty.
    if (stock->getPlaceholder(0).isEmpty())
        m_steps.stopTimer();
    else if (!m_steps.animating())
        step(addMode, stock);
    return true;
}
