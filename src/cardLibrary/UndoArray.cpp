/*
 * Keeps the undo steps and a flag telling whether the newest one still accepts records.
 */
#include "cardLibrary/UndoArray.h"

void UndoArray::openStep(int keep)
{
    // Keeping 2 of 5 steps leaves 0 and 1; a negative count empties the list.
    if (keep < length())
        m_steps.resize(static_cast<size_t>(std::max(0, keep)));
    m_steps.emplace_back();
    m_open = true;
}

UndoCard *UndoArray::add(std::shared_ptr<UndoCard> record)
{
    UndoStep *step = openedStep();
    // The record offered is released here.
    if (!step)
        return nullptr;
    step->push_back(std::move(record));
    return step->back().get();
}

UndoCard *UndoArray::add(const QString &action, Card *card)
{
    auto record = std::make_shared<UndoCard>();
    record->action = action;
    record->card = card;
    return add(std::move(record));
}

void UndoArray::clear()
{
    m_steps.clear();
    m_open = false;
}
