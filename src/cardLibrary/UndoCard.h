#pragma once

#include "library/collections/ListHead.h"

#include <QString>

#include <optional>
#include <vector>

class Card;
class LineOfCardPlaceholders;

// One record of an undo step: what one card did during a player's action.
class UndoCard
{
public:
    static inline const QString MOVE = QStringLiteral("move");
    static inline const QString TURNOVER = QStringLiteral("turnover");
    static inline const QString REDUCE_NUMBER_OF_REDEALS = QStringLiteral("reduceNumberOfRedeals");
    static inline const QString REALIGN_CARDS_ON_STACK = QStringLiteral("realignCardsOnStack");
    static inline const QString LOST = QStringLiteral("lost");
    static inline const QString SPECIAL = QStringLiteral("special");

    UndoCard() = default;

    // For a "move" record the first card of the moved run.
    Card *card = nullptr;
    QString action;
    QString subAction;
    LineOfCardPlaceholders *undoPlaceholders = nullptr;
    int undoPlaceholderNumber = 0;
    LineOfCardPlaceholders *redoPlaceholders = nullptr;
    int redoPlaceholderNumber = 0;
    int undoNumberOfCardsOverlappingOnStack = 0;
    int redoNumberOfCardsOverlappingOnStack = 0;
    int undoPositionInList = -1;
    int redoPositionInList = -1;
    // The cards a "move" record took, head first, so that undo and redo move
    // exactly those whatever the line's rules are by then.
    std::vector<Card *> movedCards;

    bool hasRedoSide() const { return redoPlaceholders != nullptr; }

    // Moves or flips the record's card back (isUndo) or forward again; the
    // cards it moved or flipped, or none.
    std::optional<ListHead<Card *>> apply(bool isUndo);

private:
    std::optional<ListHead<Card *>> applyMove(bool isUndo);
};
