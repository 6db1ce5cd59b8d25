#pragma once

#include "library/collections/ListHead.h"

class Card;
class CardEngine;
class LineOfCardPlaceholders;
class Placeholder;
struct PointerEvent;

// The player's hand on the table: which card may be picked up, press, drag on
// the 10 ms drag timer, where a release puts the cards (one fixed order of
// destinations), sending cards home with shift, a double click or a right
// click, two-click moves onto a card or an empty pile, and the bounce back of
// a refused drop. In the mobile edition a press first does what hovering does
// elsewhere and every release ends as if the pointer had left the card.
class PlayerMoves
{
public:
    using Cards = ListHead<Card *>;

    explicit PlayerMoves(CardEngine &engine) : m_engine(engine) {}

    void highlightIfMovable(Card *card);
    void pointerOver(const PointerEvent &event);
    void pointerOut(const PointerEvent &event);
    void press(const PointerEvent &event);
    void onMoveTimer();
    void release(const PointerEvent &event);
    void doubleClick(const PointerEvent &event);
    void moveSelectionOntoPressedCard();
    void endSelectionGlow();

    void slotPressed(const PointerEvent &event);
    void slotPointerOver(const PointerEvent &event);
    void slotPointerOut(const PointerEvent &event);
    void stockSlotPointerOver(const PointerEvent &event);
    void highlightSlotIfTarget(Placeholder *slot);

    // Restores the hover glow once the table is still (editions with hover).
    void restoreHover();
    // A pause or a win ends a drag: the cards go back to where they were picked up.
    void abandonDrag();
    // The table is being emptied: nothing is under the pointer or in hand any more.
    void forget();

    Card *cardUnderPointer() const { return m_hoveredCard; }

private:
    bool inPendingSelection(const Card *card) const;
    // In automatic mode a foundation card is no card to pick up, only a target.
    bool foundationCardHeldBack(const Card *card) const;
    // Whether the card (with the cards above it) may be picked up now.
    bool mayPickUp(Card *card) const;
    // Whether the pending cards still lie, whole, where they were chosen: their
    // first card in the same pile, with all that lies on it and nothing more.
    bool pendingSelectionIsWhole(const Cards &cards) const;
    void releaseWithPendingSelection(const PointerEvent &event);
    void releaseCards(const PointerEvent &event);
    void mobilePointerOut(const PointerEvent &event, Card *card);
    void makePending(const Cards &cards);
    void moveCards(Card *card, const Cards &cards, LineOfCardPlaceholders *line, int pile);
    void bounceBack();

    CardEngine &m_engine;
    Card *m_hoveredCard = nullptr;
    Placeholder *m_hoveredSlot = nullptr;
    bool m_cardsMovedToFront = false;
    // Where the pending cards lay when they were chosen.
    LineOfCardPlaceholders *m_chosenLine = nullptr;
    int m_chosenPile = -1;
};
