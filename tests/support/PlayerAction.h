#pragma once

#include <QString>

#include <random>

struct TableCopy;

// One action of a seeded random player, named so that it plays the same on
// every copy of a table: a drag, a click, a double click, a tap on the stock, a
// pile's slot or a loose slot pressed, one of the game's own buttons, undo,
// redo, the finish button or key, a release on the background; and the time
// the player lets pass after it.
struct PlayerAction
{
    enum Kind { Drag, Click, DoubleClick, Slot, LooseSlot, Control, Undo, Redo, Finish, FinishKey, Background };
    // A tap on the stock's place, which meets its top card or its empty slot as
    // the table lies once at rest.
    static constexpr int STOCK_TOP = -2;

    // Chosen for the table as it lies; the finish key only with `finishKey`.
    static PlayerAction choose(const TableCopy &table, std::mt19937 &choices, bool finishKey);
    void perform(TableCopy &table) const;
    QString describe(const TableCopy &table) const;

    Kind kind = Background;
    // Index into the table's cards as they lay before the deal, or STOCK_TOP.
    int card = -1;
    int line = -1; // index into TableDriver::lines()
    int pile = -1; // pile of that line, or index of the loose slot or control
    int waitMs = 0;
};
