#pragma once

class CardEngine;
class UndoCard;

// Opens undo steps and plays them back or forward. While a step's records are
// being applied the table runs no win or loss test: it runs once the whole
// step stands (or when the last moving card lands). The table is at rest when
// a step is undone or redone: no timed run is still writing it.
class UndoReplay
{
public:
    explicit UndoReplay(CardEngine &engine) : m_engine(engine) {}

    void openStep(bool countMove);
    void undo(bool countMove);
    void redo(bool countMove);
    bool applying() const { return m_applying; }

private:
    void apply(UndoCard &record, bool isUndo);
    void afterStep();

    CardEngine &m_engine;
    bool m_applying = false;
};
