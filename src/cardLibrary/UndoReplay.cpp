/*
 * Moves a position, undoNumber, along the list of undo steps and applies the records of the step
 * it passes. The position is the index of the last step in force, -1 when all are undone. Undo and
 * redo both close the open step first, then apply, then share the same closing sound, score and
 * outcome test.
 */
#include "cardLibrary/UndoReplay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "library/utils/SoundPlayer.h"

void UndoReplay::openStep(bool countMove)
{
    CardEngine &e = m_engine;
    // At position 1 of 4 steps this keeps steps 0 and 1, and the new step becomes number 2.
    e.undoArray.openStep(e.undoNumber + 1); // a new action drops the redo tail
    e.undoNumber = e.undoArray.length() - 1;
    if (countMove)
        e.increaseMoves();
    else
        emit e.movesChanged();
}

void UndoReplay::undo(bool countMove)
{
    CardEngine &e = m_engine;
    if (e.undoNumber < 0 || e.undoNumber >= e.undoArray.length())
        return;
    e.undoArray.closeStep();
    // Undoing step 0 is not counted as a move, while redo counts it.
    if (e.undoNumber > 0 && countMove)
        e.increaseMoves();
    // The copied list shares ownership of its records, so the loop stays valid even if a hook
    // alters the undo list.
    const UndoStep step = e.undoArray.at(e.undoNumber);
    m_applying = true;
    {
        CardEngine::LayoutBatch batch(e.allLines());
        // Later records build on earlier ones, so they are taken back last first.
        for (auto record = step.rbegin(); record != step.rend(); ++record)
            apply(**record, true);
    }
    m_applying = false;
    // Lowered only after the records are applied; redo raises it before. Either way the hooks see
    // the index of the step being replayed.
    --e.undoNumber;
    afterStep();
}

void UndoReplay::redo(bool countMove)
{
    CardEngine &e = m_engine;
    if (e.undoNumber + 1 >= e.undoArray.length())
        return;
    e.undoArray.closeStep();
    ++e.undoNumber;
    if (countMove)
        e.increaseMoves();
    const UndoStep step = e.undoArray.at(e.undoNumber);
    m_applying = true;
    {
        CardEngine::LayoutBatch batch(e.allLines());
        for (const auto &record : step)
            apply(*record, false);
    }
    m_applying = false;
    afterStep();
}

void UndoReplay::afterStep()
{
    CardEngine &e = m_engine;
    if (e.playSounds)
        SoundPlayer::instance().play(QStringLiteral("WrongMoveSound"));
    e.checkScore();
    if (Card::NUMBER_OF_CARDS_MOVING() == 0)
        e.checkIfWonAndStop();
}

void UndoReplay::apply(UndoCard &record, bool isUndo)
{
    CardEngine &e = m_engine;
    if (record.action == UndoCard::REDUCE_NUMBER_OF_REDEALS) {
        e.numberOfRedeals += isUndo ? -1 : 1;
        if (e.turnoverPile)
            e.turnoverPile->updateInfo(0);
    } else if (record.action == UndoCard::LOST) {
        e.setLost(!isUndo);
    } else if (record.action == UndoCard::SPECIAL) {
        e.applySpecialUndo(&record, isUndo);
    } else {
        e.doAnythingBeforeUndoApplied(&record, isUndo);
        // A record that moves nothing gives no cards to raise, but the hook after it still runs.
        if (auto cards = record.apply(isUndo))
            e.moveCardsToFrontOfView(*cards);
        e.doAnythingAfterUndoApplied(&record, isUndo);
    }
}
