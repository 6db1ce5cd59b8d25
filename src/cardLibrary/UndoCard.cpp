#include "cardLibrary/UndoCard.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

std::optional<ListHead<Card *>> UndoCard::apply(bool isUndo)
{
    if (!card)
        return std::nullopt;
    if (action == MOVE)
        return applyMove(isUndo);
    if (action == TURNOVER) {
        // A card turned back by undo starts no automatic moves when its flip ends, like one moved by undo.
        card->movedWithUndo = true;
        if (card->placeholders)
            card->placeholders->turnoverCard(card, false);
        else
            card->turnover();
        return ListHead<Card *>(card);
    }
    if (action == REALIGN_CARDS_ON_STACK && undoPlaceholders) {
        // Both ways: the fan as it was before the realign; the moves that follow set it again.
        undoPlaceholders->numberOfCardsToOverlapOnStack = undoNumberOfCardsOverlappingOnStack;
        undoPlaceholders->truncatePlaceholder(undoPlaceholderNumber);
        undoPlaceholders->makeCardsInvisible(undoPlaceholderNumber);
    }
    return std::nullopt;
}

std::optional<ListHead<Card *>> UndoCard::applyMove(bool isUndo)
{
    LineOfCardPlaceholders *line = isUndo ? undoPlaceholders : redoPlaceholders;
    if (!line || !card->placeholders)
        return std::nullopt; // a record whose redo side was never filled is skipped

    std::vector<Card *> cards = movedCards;
    if (cards.empty()) {
        const bool alone = undoPlaceholders && undoPlaceholders->moveStackOption
                                                   == LineOfCardPlaceholders::CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST;
        cards = alone ? std::vector<Card *>{card}
                      : card->placeholders->getPlaceholder(card->currentPlaceholderNumber)
                            .getElementsAfterPosition(card)
                            .toVector();
    }
    card->placeholders->removeCards(cards);

    ListHead<Card *> moved;
    for (Card *each : cards)
        moved.addTail(each);
    line->numberOfCardsToOverlapOnStack =
        isUndo ? undoNumberOfCardsOverlappingOnStack : redoNumberOfCardsOverlappingOnStack;
    line->addCards(moved, isUndo ? undoPlaceholderNumber : redoPlaceholderNumber, false,
                   isUndo ? undoPositionInList : redoPositionInList, true, false);
    return moved;
}
