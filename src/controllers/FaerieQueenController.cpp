/*
 * Kings steer the deal: each opens a column, and other cards the foundations do not take fall on
 * the column of the latest king. The order of the shuffled stock is recorded once, before dealing,
 * and later tells which king came last. In the game without separate queen foundations, building
 * on the columns is forbidden until the stock runs out, and an undo record carries that change of
 * rule.
 */
#include "controllers/FaerieQueenController.h"

#include "cardLibrary/Card.h"
#include "controllers/StarterColumns.h"

namespace {
constexpr int ACE = 1;
constexpr int QUEEN = 12;
constexpr int KING = 13;
// Every card but the eight kings.
constexpr int WINNING_SCORE = 96;
} // namespace

FaerieQueenController::FaerieQueenController(bool dealQueensToFoundations)
    : dealQueensToFoundations(dealQueensToFoundations)
{
    numberOfPacks = 2;
    maxRedeals = 0;
}

void FaerieQueenController::setupSubclass()
{
    // The separate row of queen foundations takes the top at 73, which pushes everything else down
    // by 120.
    const qreal top = dealQueensToFoundations ? 193 : 73;
    addTurnoverPile(287, top);
    addColumns(Line::ALLOW_ANY_CARD_ON_FIRST_CARD, Line::CANNOT_BUILD_CARDS, Line::ANY_COLOUR, 10, 8,
               Line::FLIP_OVER_ALL_CARDS, 398, top + 120, false, Line::DOWN, Line::DECREASING_NUMBERS, true, nullptr,
               true);
    columns->updatePlaceholderCardNumbers(KING, true);
    if (dealQueensToFoundations) {
        addFinalSlots(398, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS, Line::CANNOT_BUILD_CARDS, QUEEN, true,
                      Line::STACK, -1, -1, false, true, Line::INCREASING_NUMBERS, false, {}, 1, 1, false);
    }
    addFinalSlots(398, top, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::ANY_COLOUR, ACE, true, Line::STACK, -1, -1, false, true, Line::INCREASING_NUMBERS, false, {}, 1,
                  dealQueensToFoundations ? 11 : 12);
}

void FaerieQueenController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // The order must be read after this step, since bringing a king to the front changes the
    // stock.
    StarterColumns::dealFirstStarterFirst(turnoverPile, KING);
    dealingOrder = StarterColumns::dealingOrder(turnoverPile);
}

void FaerieQueenController::addCardStart(int index, Card *card)
{
    if (index == 0)
        addCardToColumn(card, 0);
    else
        addCardToTurnoverPile(card); // the rest is turned by the player
}

// The automatic moves weigh the tableau as built in any suit.
void FaerieQueenController::anythingElseAfterCardsDealt()
{
    buildCardsOption = Line::ANY_COLOUR;
}

void FaerieQueenController::cardsOnTurnoverPileMouseUp()
{
    Card *card = takeTopCardOffStock();
    if (!card)
        return;
    // Only an ace, or a queen where queens have their own foundations, is tried here. A null
    // result, whether from the rank or from the lookup, sends the card to the columns.
    Line *foundation = card->number == ACE || (dealQueensToFoundations && card->number == QUEEN)
                           ? finalSlots->canCardBeAddedToAnyPlaceholder(Cards(card))
                           : nullptr;
    if (foundation)
        foundation->addCard(card, 0, true);
    else
        columns->addCard(card,
                         card->number == KING ? StarterColumns::startedColumns(columns)
                                              : StarterColumns::latestStarterColumn(dealingOrder, columns, KING),
                         true);
    // The card has already left the stock, so dealing the last one unlocks building within the
    // same call. The other game keeps the rule given at setup.
    if (!dealQueensToFoundations && turnoverPile->getPlaceholder(0).isEmpty()) {
        columns->buildStackOption = Line::ANY_COLOUR;
        addSpecialUndoCard();
    }
}

void FaerieQueenController::applySpecialUndo(UndoCard *, bool isUndo)
{
    // Taking back the last deal forbids building again, and a redo allows it.
    columns->buildStackOption = isUndo ? Line::CANNOT_BUILD_CARDS : Line::ANY_COLOUR;
}

bool FaerieQueenController::checkIfWon()
{
    // Two packs hold 104 cards and the eight kings never go up, which leaves 96. The total is the
    // same in both games: eight runs of twelve, or eight of eleven plus eight queens.
    return score == WINNING_SCORE;
}
