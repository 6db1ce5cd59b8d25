/*
 * Runs a table whose four foundations step by different amounts. After the shuffle,
 * randomizeCardOrder brings the four starting ranks to the top of the stock, and addCardStart
 * relies on that order to give each foundation its own starter. During play, the win test also
 * refills the waste from the stock, so the player never draws by hand.
 */
#include "controllers/CalculationController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/NextRankText.h"
#include "controllers/StockRigging.h"


#include <algorithm>

namespace {
constexpr int FOUNDATIONS = 4;
constexpr int WASTE_CARD = 4;
} // namespace

CalculationController::CalculationController()
{
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void CalculationController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 4,
               Line::FLIP_OVER_NO_CARDS, 424, 192, false, Line::DOWN, Line::IGNORE_NUMBERS, false);
    // Uses the columns' x and gap, so foundation k stands above column k.
    for (int rank = 1; rank <= FOUNDATIONS; ++rank)
        addFinalSlotLocal(424 + (rank - 1) * (CARD_WIDTH + 10), rank);
}

// Foundation k starts at rank k and goes up by k; its cards never leave, and
// its top card serves only as the target of a click move.
void CalculationController::addFinalSlotLocal(qreal x, int rank)
{
    addFinalSlot(x, 72, Line::ANY_SUIT, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, Line::ANY_COLOUR, rank,
                 Line::INCREASING_NUMBERS, true, 13, rank, true, QString(), -1, -1, true,
                 &CalculationController::getInfoTextForPlaceholder);
}

QString CalculationController::getInfoTextForPlaceholder(Line *line, int pile)
{
    const Card *top = line->getPlaceholder(pile).tailItem();
    // Foundation 3 with a queen on top needs 12 + 3 = 15, which wraps to 2. An empty foundation
    // shows its starting rank instead.
    return NextRankText::of(NextRankText::wrapped(top ? top->number + line->stackDifferenceNumber : line->cardInSpace()));
}

void CalculationController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // The first ace, 2, 3 and 4 from the top, whatever their suits, put back with the ace on top.
    std::vector<bool> held(FOUNDATIONS + 1, false);
    std::vector<Card *> starters = StockRigging::takeOut(
        turnoverPile,
        [&held](const Card *card) {
            // The rank limit is tested first, as it keeps the index within held, whose entry 0 is
            // unused. A second card of a rank already held stays in the stock.
            if (card->number > FOUNDATIONS || held[static_cast<size_t>(card->number)])
                return false;
            held[static_cast<size_t>(card->number)] = true;
            return true;
        },
        FOUNDATIONS);
    // Sorted from 4 down to 1, so the ace goes back last and is dealt first, to foundation 0.
    std::sort(starters.begin(), starters.end(), [](const Card *a, const Card *b) { return a->number > b->number; });
    StockRigging::putOnTop(turnoverPile, starters);
}

void CalculationController::addCardStart(int index, Card *card)
{
    if (index < FOUNDATIONS)
        addCardToFinalSlot(card, index);
    else if (index == WASTE_CARD)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

bool CalculationController::checkIfWon()
{
    // Before the first move nothing is refilled, which leaves the waste to the deal's fifth card.
    if (moves > 0)
        EmptyColumnFill::fill(discardPile, EmptyColumnFill::topCardOf(turnoverPile),
                              [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
