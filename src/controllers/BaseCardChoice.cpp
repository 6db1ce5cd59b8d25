/*
 * Lets the player pick the card whose rank the foundations start from, and makes that choice
 * undoable. The choose method logs a record, moves the card to a foundation and calls
 * updateFinalSlots, which sets the ranks, switches the registered move rules and hides the prompt.
 * Later, replay handles the same record, with takeBack on undo and updateFinalSlots on redo. The
 * m_made flag tells which of the two states holds.
 */
#include "controllers/BaseCardChoice.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"
#include "cardLibrary/UndoArray.h"
#include "controllers/FoundationBaseRank.h"
#include "library/display/AdvancedClip.h"
#include "library/display/AssetRegister.h"

#include <memory>

using Line = LineOfCardPlaceholders;

BaseCardChoice::BaseCardChoice(QGraphicsItem *background, const QPointF &promptPosition,
                               PlaceholdersArray *foundations, QList<int> &numbersArray, UndoArray &undoArray)
    : chooseFoundationStarterCardText(AssetRegister::instance().create(QStringLiteral("ChooseFoundationStarterCardText"))),
      m_foundations(foundations), m_numbersArray(numbersArray), m_undoArray(undoArray)
{
    // The prompt may be null, so each use of it is guarded.
    if (chooseFoundationStarterCardText) {
        chooseFoundationStarterCardText->setParentItem(background);
        chooseFoundationStarterCardText->setPos(promptPosition);
    }
}

void BaseCardChoice::changesMoveRule(Line *line, const QString &before, const QString &after)
{
    m_ruleChanges.push_back({line, before, after});
    // A rule registered after the choice gets its after value at once; one registered earlier
    // starts with before.
    line->moveStackOption = m_made ? after : before;
}

void BaseCardChoice::choose(Card *card, bool withSound)
{
    auto record = std::make_shared<UndoCard>();
    record->action = UndoCard::SPECIAL;
    record->subAction = SUB_ACTION;
    record->card = card;
    // The record goes in ahead of the card's own move, so undo, which runs backwards, returns the
    // card first and the ranks afterwards.
    m_undoArray.add(std::move(record));
    card->placeholders->removeCardFromCurrentPosition(card);
    for (int line = 0; line < m_foundations->numberOfLines(); ++line) {
        const Line *foundation = m_foundations->getLine(line);
        // With several foundations open to the suit, only the first empty one gets the card.
        if (foundation->checkIfSuitIsAllowed(card->suit) && foundation->getPlaceholder(0).isEmpty()) {
            m_foundations->addCards(ListHead<Card *>(card), line, 0, false, withSound);
            break;
        }
    }
    updateFinalSlots(card);
}

bool BaseCardChoice::replay(const UndoCard *record, bool isUndo)
{
    // A record with another subAction is refused with false, which tells the caller that nothing
    // was done.
    if (record->subAction != SUB_ACTION)
        return false;
    // Undo finds the card back on its pile already, redo before it moves again: only the rules change here.
    if (isUndo)
        takeBack();
    else
        updateFinalSlots(record->card);
    return true;
}

void BaseCardChoice::updateFinalSlots(const Card *card)
{
    FoundationBaseRank::relabelWithRotation(m_foundations, card->number, m_numbersArray);
    for (const RuleChange &change : m_ruleChanges)
        change.line->moveStackOption = change.after;
    if (chooseFoundationStarterCardText)
        chooseFoundationStarterCardText->setVisible(false);
    m_made = true;
}

void BaseCardChoice::takeBack()
{
    // numbersArray keeps its rotation: nothing reads it before the next choice sets it again.
    FoundationBaseRank::relabel(m_foundations, Line::ALLOW_NO_CARDS_AT_POSITION);
    for (const RuleChange &change : m_ruleChanges)
        change.line->moveStackOption = change.before;
    if (chooseFoundationStarterCardText)
        chooseFoundationStarterCardText->setVisible(true);
    m_made = false;
}
