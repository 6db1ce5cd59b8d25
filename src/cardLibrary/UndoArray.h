#pragma once

#include "cardLibrary/UndoCard.h"

#include <memory>
#include <vector>

using UndoStep = std::vector<std::shared_ptr<UndoCard>>;

// The card table's one list of undo steps, each the records of one player
// action in the order they were written. Every pile line holds the same list
// and writes into it.
//
// Records go only into the step being made: the one the last new action
// opened, until an undo, a redo or a win closes it. Records offered while no
// step is open (during the deal, after an undo) are dropped, so nothing ever
// lands in a step that was already made or in the redo tail.
class UndoArray
{
public:
    int length() const { return static_cast<int>(m_steps.size()); }
    bool isEmpty() const { return m_steps.empty(); }
    UndoStep &at(int index) { return m_steps.at(static_cast<size_t>(index)); }
    const UndoStep &at(int index) const { return m_steps.at(static_cast<size_t>(index)); }

    // Drops every step from `keep` on, appends a new empty step and opens it.
    void openStep(int keep);
    void closeStep() { m_open = false; }
    bool hasOpenStep() const { return m_open && !m_steps.empty(); }
    UndoStep *openedStep() { return hasOpenStep() ? &m_steps.back() : nullptr; }

    // Appends to the open step; returns the record, or none when no step is open.
    UndoCard *add(std::shared_ptr<UndoCard> record);
    UndoCard *add(const QString &action, Card *card = nullptr);

    void clear();

private:
    std::vector<UndoStep> m_steps;
    bool m_open = false;
};
