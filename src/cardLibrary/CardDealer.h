#pragma once

#include "library/collections/ListHead.h"

class Card;
class CardEngine;
class LineOfCardPlaceholders;
class Placeholder;
struct PointerEvent;

// The cards the player's hand does not move: the deck made on the stock, the
// timed deal, gathering cards back onto the stock and dealing them out to
// every pile, the stock click and the redeal. Each timed run steps on the
// table's add timer, or runs through at once without animations.
class CardDealer
{
public:
    explicit CardDealer(CardEngine &engine) : m_engine(engine) {}

    void buildDeck();
    void startDeal();
    // One step of the mode in addMode.
    void step();
    void removeStep();
    void readdStep();
    void startReadd(bool newStep);
    void dealFromStock();
    void glowStockSlot(Placeholder *slot);
    // The stock slot's press: a pending selection is dropped; else, when the
    // slot glows, the pile's cards go face down onto the stock, its top card first.
    void redeal(const PointerEvent &event, LineOfCardPlaceholders *source, int pile);
    void gather(const PointerEvent &event, const ListHead<Card *> &cards);
    // Takes the card off the stock's top (recorded or not) and puts it on top of the card layer.
    void takeOffStock(Card *card, bool record);
    // Without animations the next step follows at once; a run that is over stops the timer.
    void continueOrEnd(bool over);
    // A gathering or a dealing-out is under way; automatic moves wait for its end.
    bool runInProgress() const { return m_runInProgress; }

private:
    void dealStep();
    // The redeal click's gate: a pending two-click selection is only cancelled, and
    // only a glowing slot redeals. Answers the slot to redeal from, or none.
    Placeholder *redealSlot(const PointerEvent &event);
    // Opens the redeal's undo step with its record, counts it and takes the glow off the slot.
    void beginRedeal(const PointerEvent &event, Placeholder *slot);

    CardEngine &m_engine;
    // From the start of a gathering or a dealing-out to the step that ends it.
    bool m_runInProgress = false;
};
