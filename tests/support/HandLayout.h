#pragma once

#include <QString>

#include <vector>

class Card;
class CardEngine;
class LineOfCardPlaceholders;
class TableDriver;

// A position a test lays out by hand on a dealt table: every card is taken off
// its pile, face up, and goes where the test puts it, unrecorded. The table is
// paused while the layout stands open, so that the cards placed set off no win
// or loss test and no automatic move; it takes input again when the layout
// goes out of scope.
class HandLayout
{
public:
    explicit HandLayout(TableDriver &driver);
    ~HandLayout();
    HandLayout(const HandLayout &) = delete;
    HandLayout &operator=(const HandLayout &) = delete;

    // The cards not placed yet, in the table's order.
    std::vector<Card *> &cards() { return m_cards; }
    // Takes a card of that rank and suit ("5H") out of those not placed yet, or none.
    Card *take(const QString &notation);
    Card *take(int rank, const QString &suit);
    // Takes the last of those not placed yet.
    Card *takeAny();
    // Puts the card on top of the pile; face down when asked.
    void put(Card *card, LineOfCardPlaceholders *line, int pile, bool faceDown = false);
    // The cards of that suit from the king down to `lowest`, in that order, onto the pile.
    void putRun(const QString &suit, int lowest, LineOfCardPlaceholders *line, int pile);

private:
    CardEngine &m_table;
    std::vector<Card *> m_cards;
};
