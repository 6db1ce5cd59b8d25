/*
 * Turns two packs from the stock card by card and sends each card to a new column, a foundation or
 * the latest column. The foundationBuilding mode decides when a 5 or 6 may start an empty
 * foundation, and presses, moves and the engine's foundation check all ask
 * checkIfCardCanMoveToFinalSlot. Column n belongs with foundation lines n and n + 8, an offset
 * used throughout. In the mode where queens claim pairs, restrictPair sets the suits, and special
 * undo records replay the claims.
 */
#include "controllers/IntrigueController.h"

#include "cardLibrary/Card.h"
#include "controllers/StarterColumns.h"

namespace {
constexpr int QUEEN = 12;
constexpr int COLUMNS_AND_PAIRS = 8;
// Sixteen foundations of six cards; the eight queens stay.
constexpr int WINNING_SCORE = 96;

bool startsAFoundation(const Card *card)
{
    // The rising lines start at 6 and the falling ones at 5, so these two ranks can only open a
    // foundation, never continue one.
    return card->number == 5 || card->number == 6;
}
} // namespace

IntrigueController::IntrigueController(const QString &foundationBuilding) : foundationBuilding(foundationBuilding)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void IntrigueController::setupSubclass()
{
    addTurnoverPile(287, 193);
    addColumns(Line::ALLOW_ANY_CARD_ON_FIRST_CARD, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10,
               COLUMNS_AND_PAIRS, Line::FLIP_OVER_ALL_CARDS, 398, 313);
    columns->updatePlaceholderCardNumbers(QUEEN, true);
    // Lines 0 to 7: 6 up to jack; lines 8 to 15: 5 down to ace, then king.
    addFinalSlots(398, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::ANY_COLOUR, 6, true, Line::STACK, -1, -1, false, true, Line::INCREASING_NUMBERS, false, {}, 1,
                  6);
    // This row must be added second: restrictPair finds the lower line of a pair by adding
    // COLUMNS_AND_PAIRS to the column.
    addFinalSlots(398, 193, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::ANY_COLOUR, 5, true, Line::STACK, -1, -1, true, true, Line::DECREASING_NUMBERS, false, {}, 1,
                  6);
}

void IntrigueController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // A queen has to lead the deal, because addCardStart puts the card of index 0 at the bottom of
    // column 0 and may claim the pair for its suit.
    StarterColumns::dealFirstStarterFirst(turnoverPile, QUEEN);
}

void IntrigueController::addCardStart(int index, Card *card)
{
    if (index > 0) {
        addCardToTurnoverPile(card); // the rest is turned by the player
        return;
    }
    addCardToColumn(card, 0);
    // No special record is written for this first claim, so applySpecialUndo has no step of its
    // own for it.
    if (claimsPairs())
        restrictPair(0, {card->suit});
}

void IntrigueController::cardsOnTurnoverPileMouseUp()
{
    Card *card = takeTopCardOffStock();
    if (!card)
        return;
    if (card->number == QUEEN) {
        // Counted before the queen is added, the number of started columns is also the index of
        // the next free one: with columns 0 to 2 started, she goes to 3.
        const int column = StarterColumns::startedColumns(columns);
        columns->addCard(card, column, true);
        if (claimsPairs()) {
            restrictPair(column, {card->suit});
            addSpecialUndoCard();
        }
        return;
    }
    // Any other rank falls on the latest column even when a foundation could take it; the player
    // has to move it up from there.
    Line *foundation = startsAFoundation(card) ? finalSlots->canCardBeAddedToAnyPlaceholder(Cards(card)) : nullptr;
    if (foundation && checkIfCardCanMoveToFinalSlot(card, foundation))
        foundation->addCard(card, 0, true);
    else
        columns->addCard(card, StarterColumns::latestColumn(columns), true);
}

void IntrigueController::applySpecialUndo(UndoCard *, bool isUndo)
{
    if (!isUndo) {
        // The step's queen is back at the bottom of the last started column.
        const int column = StarterColumns::startedColumns(columns) - 1;
        restrictPair(column, {columns->getPlaceholder(column).headItem()->suit});
        return;
    }
    // Pairs are claimed from the left, so the latest claim is the rightmost.
    for (int index = finalSlots->numberOfLines() - 1; index >= COLUMNS_AND_PAIRS; --index) {
        if (finalSlots->getLine(index)->restrictedSuits.size() == 1) {
            restrictPair(index - COLUMNS_AND_PAIRS, {});
            return;
        }
    }
}

bool IntrigueController::checkIfCardCanMoveToFinalSlot(Card *card, Line *line) const
{
    // The remainder brings both lines of a pair to one column: 3 and 11 both give 3.
    if (foundationBuilding == ONLY_MOVE_WHEN_QUEEN_BELOW)
        return !columns->getPlaceholder(line->currentGroupPlaceholderNumber % COLUMNS_AND_PAIRS).isEmpty();
    if (foundationBuilding != ONLY_MOVE_WHEN_SAME_SUIT_QUEEN_BELOW)
        return true;
    // Whichever line the card is offered: some pair of its suit must have room for it.
    const Cards single(card);
    // Two queens of one suit own two pairs, so a full first pair must not end the search.
    for (int column = 0; column < StarterColumns::startedColumns(columns); ++column) {
        if (columns->getPlaceholder(column).headItem()->suit != card->suit)
            continue;
        if (finalSlots->getLine(column)->canCardBeAddedToAnyPlaceholder(single)
            || finalSlots->getLine(column + COLUMNS_AND_PAIRS)->canCardBeAddedToAnyPlaceholder(single))
            return true;
    }
    return false;
}

void IntrigueController::restrictPair(int column, const QStringList &suits)
{
    for (int index : {column, column + COLUMNS_AND_PAIRS}) {
        Line *foundation = finalSlots->getLine(index);
        foundation->updatePlaceholderSuits(suits);
        // Unclaimed, the slot looks as dealt: the any-card slot, which shows no suit mark.
        if (suits.isEmpty())
            foundation->restrictedSuits = Line::ANY_SUIT;
    }
}

bool IntrigueController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    // The mode rules only over starting a foundation; with a card already in place the engine's
    // own test decides.
    if (line && line->groupOfPlaceholders == finalSlots && pile >= 0 && line->getPlaceholder(pile).isEmpty())
        return checkIfCardCanMoveToFinalSlot(card, line);
    return CardEngine::doAnythingWithCardBeforeRemove(card, cards, line, pile);
}

bool IntrigueController::checkIfOtherFinalSlotsContainEnoughCards(Card *card)
{
    Line *foundation = finalSlots->canCardBeAddedToAnyPlaceholder(Cards(card));
    // With no foundation found, or one already begun, the mode has no say and the engine answers.
    if (foundation && foundation->getPlaceholder(0).isEmpty())
        return checkIfCardCanMoveToFinalSlot(card, foundation);
    return CardEngine::checkIfOtherFinalSlotsContainEnoughCards(card);
}

bool IntrigueController::checkIfWon()
{
    return score == WINNING_SCORE;
}
