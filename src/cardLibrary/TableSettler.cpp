#include "cardLibrary/TableSettler.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "library/utils/Timer.h"

#include <QScopedValueRollback>

namespace {
// Each round takes one step of a timed run or lands what flies; a table comes
// to rest within a few hundred rounds, so this only keeps a rules class that
// starts run after run from hanging the program.
constexpr int MAX_ROUNDS = 100000;
} // namespace

bool TableSettler::busy() const
{
    if (m_engine.addTimer->running())
        return true;
    // No card of any table moves: the usual case, answered at once.
    return Card::NUMBER_OF_CARDS_MOVING() > 0 && !movingCards().empty();
}

std::vector<Card *> TableSettler::movingCards() const
{
    std::vector<Card *> moving;
    for (QGraphicsItem *item : m_engine.cardStage->childItems()) {
        if (auto *card = dynamic_cast<Card *>(item); card && card->moving())
            moving.push_back(card);
    }
    return moving;
}

void TableSettler::landFlights()
{
    // Bottom of the card layer first: cards are raised as they set off, so
    // they land in about the order they left, as without animations.
    for (Card *card : movingCards())
        card->finishAnimations(); // a landing may have already placed it, then this does nothing
}

void TableSettler::settle()
{
    CardEngine &e = m_engine;
    if (m_settling || e.m_dropped || !busy())
        return;
    QScopedValueRollback<bool> settling(m_settling, true);
    // As if the player had waited, only at once: a timed run takes its steps
    // as its ticks would, before the cards it sent off land; then every card
    // in flight lands, and what the landings set off (automatic moves, fills,
    // a new run) comes to rest in the rounds that follow.
    for (int round = 0; round < MAX_ROUNDS && busy(); ++round) {
        // One whole action: the outcome test runs once, when the last card has landed.
        CardEngine::ActionScope rest(e);
        if (e.addTimer->running())
            e.onAddTimer();
        else
            landFlights();
    }
}
