#pragma once

#include <vector>

class Card;
class CardEngine;

// Brings the table to rest at once before the player's next action acts:
// every timed run (the deal, a gathering, a dealing-out, a rules class's own
// steps) takes its remaining steps and every card in flight lands, with the
// landings, automatic moves, fills and outcome test they set off. So an
// action that comes while cards still fly meets the table it would meet had
// the player waited, and fast play leaves the same table, undo steps and
// counters as slow play or play without animations. A player who waits sees
// every animation in full.
class TableSettler
{
public:
    explicit TableSettler(CardEngine &engine) : m_engine(engine) {}

    void settle();
    // Whether a card of the table moves or flips, or a timed run is going.
    bool busy() const;

private:
    // This table's cards that move or flip, bottom of the card layer first.
    std::vector<Card *> movingCards() const;
    void landFlights();

    CardEngine &m_engine;
    bool m_settling = false;
};
