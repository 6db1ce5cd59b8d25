#pragma once

#include "cardLibrary/CardEngine.h"

#include <QString>

#include <functional>
#include <vector>

class ButtonClip;
class Card;
class Placeholder;

// Plays a card table the way a player does, through the table's own pointer
// handlers and its real drop search, on stepped time; dumps the table as
// text and checks its invariants. Rules tests reuse it for every game.
class TableDriver
{
public:
    using Line = LineOfCardPlaceholders;

    explicit TableDriver(CardEngine &engine) : m_engine(engine) {}

    CardEngine &engine() const { return m_engine; }

    // The table's piles: the stock, the waste, the columns, then every
    // temporary-slot line and every foundation, in group order.
    Line *stock() const { return m_engine.turnoverPile; }
    Line *waste() const { return m_engine.discardPile; }
    Line *columns() const { return m_engine.columns; }
    Line *temporaryLine(int index) const { return m_engine.temporarySlots->getLine(index); }
    Line *foundation(int index) const { return m_engine.finalSlots->getLine(index); }
    std::vector<Line *> lines() const;
    // The pile's card at an index (default the top card), or none.
    Card *card(Line *line, int pile = 0, int index = -1) const;
    std::vector<Card *> allCards() const;
    // The rules' loss test asked of the position as it stands, and the
    // redeals counted as used, for positions a test lays.
    bool lossTest() const { return m_engine.checkIfLost(); }
    void setRedealsUsed(int redeals) { m_engine.numberOfRedeals = redeals; }
    // Runs `change` with the table closed to input, so that no landing runs the
    // rules' after-move tests on half a position, and opens it again without the
    // tests those landings asked for (an unpause would run them).
    void withoutOutcomeTests(const std::function<void()> &change);
    // The slots on the table that belong to no line (such as a draw slot).
    std::vector<Placeholder *> looseSlots() const;
    // Whether a two-click move waits for its second click.
    bool selectionPending() const { return m_engine.previouslySelectedCards.has_value(); }
    // The first card of the pending two-click selection, or none.
    Card *pendingCard() const
    {
        return selectionPending() ? m_engine.previouslySelectedCards->headItem() : nullptr;
    }
    // Whether a click adds cards to the pending selection instead of ending it.
    bool clicksJoinTheSelection() const { return m_engine.canSelectMultipleCards; }
    // Whether the last press took cards into the hand (until its release).
    bool cardsInHand() const { return m_engine.selectedCards && !m_engine.selectedCards->isEmpty(); }
    // The game's own buttons on the table (a score window's), in a fixed order.
    std::vector<ButtonClip *> controls() const;
    // The name the dump gives the line ("columns", "slots1", "foundation3").
    QString nameOf(const Line *line) const { return lineName(m_engine, line); }
    // The undo steps as text, one line a step, its records sorted: the same
    // actions give the same text whatever order their records were written in;
    // from step `fromStep` on.
    QString history(int fromStep = 0) const;
    // What the next action of the player does first: every flight lands and
    // every timed run ends at once.
    void bringToRest();

    // Input. Each returns once the handlers have run; settle() lets animations finish.
    void press(Card *card, bool shift = false);
    void release(Card *card, bool shift = false);
    void click(Card *card);
    void doubleClick(Card *card);
    // Press, drag the card (with the cards above it) so that it lies on the
    // pile, release. Returns whether the cards left their pile.
    bool drag(Card *card, Line *line, int pile);
    void clickSlot(Line *line, int pile = 0);
    void clickLooseSlot(Placeholder *slot);
    void pressControl(ButtonClip *button);
    // The stock's top card when it has one, else its empty slot.
    void clickStock();
    // A tap on the stock's place, taken by its slot, seen or not: the table
    // decides, once at rest, whether it meets a card or the empty slot.
    void tapStock();
    void releaseOnBackground();
    void advance(int ms);
    void settle();

    // One line per pile ("columns.3: #5C 7H"), then the counters and the gate.
    QString dump() const;
    // The piles alone.
    QString piles() const;
    // Empty when every card of the deck lies in exactly one pile, the moving
    // count matches the running animations, and (when `still`) nothing moves.
    QString invariantViolations(bool still = true) const;

private:
    static QString lineName(const CardEngine &engine, const Line *line);
    QPointF sceneOf(const QPointF &tablePoint) const;
    QPointF centreOf(const Card *card) const;
    void movePointer(const QPointF &tablePoint);

    CardEngine &m_engine;
};
