#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <vector>

class AdvancedClip;
class Card;
class LineOfCardPlaceholders;
class PlaceholdersArray;
class QGraphicsItem;
class UndoArray;
class UndoCard;

// The foundations' base card chosen by the player, who clicks it. Until the
// choice the prompt ChooseFoundationStarterCardText shows, no card enters an
// empty foundation (the foundations are laid out with space rank -1) and each
// line named by changesMoveRule keeps its rule for that time. The choice is one
// undoable move: its step holds a special record and then the chosen card's
// move to its foundation.
class BaseCardChoice
{
public:
    // Marks the choice's special record among a rules class's own.
    static inline const QString SUB_ACTION = QStringLiteral("baseCardChosen");

    // Made by the rules class's constructor: the prompt goes on the table's
    // background layer at the given point, beneath every pile and card.
    BaseCardChoice(QGraphicsItem *background, const QPointF &promptPosition, PlaceholdersArray *foundations,
                   QList<int> &numbersArray, UndoArray &undoArray);

    // The line takes the `before` rule now and the `after` rule once the card is chosen.
    void changesMoveRule(LineOfCardPlaceholders *line, const QString &before, const QString &after);

    // The player chose card, a pile's top card, while every foundation is
    // empty; the undo step of the choice has just been opened. The card goes to
    // the first foundation of its suit.
    void choose(Card *card, bool withSound);

    // Plays back a special record: answers false, and does nothing, when the
    // record is not the choice's.
    bool replay(const UndoCard *record, bool isUndo);

    bool made() const { return m_made; }
    AdvancedClip *prompt() const { return chooseFoundationStarterCardText; }

private:
    struct RuleChange
    {
        LineOfCardPlaceholders *line;
        QString before;
        QString after;
    };

    // The choice's effect: the base rank from the card, the lines' rules for play, the prompt hidden.
    void updateFinalSlots(const Card *card);
    void takeBack();

    QPointer<AdvancedClip> chooseFoundationStarterCardText;
    PlaceholdersArray *m_foundations;
    QList<int> &m_numbersArray;
    UndoArray &m_undoArray;
    std::vector<RuleChange> m_ruleChanges;
    bool m_made = false;
};
