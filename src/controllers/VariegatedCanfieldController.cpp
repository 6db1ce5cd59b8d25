/*
 * Plays two related two-pack games from one class, told apart by maxRedeals alone. The shuffle,
 * the deal and the foundations all ask dealsAces(), so they have to agree on the variant: the aces
 * that randomizeCardOrder puts on top of the stock are the first cards addCardStart hands to the
 * foundations.
 */
#include "controllers/VariegatedCanfieldController.h"

#include "cardLibrary/Card.h"
#include "controllers/EmptyColumnFill.h"
#include "controllers/ReserveDeal.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int VARIEGATED_REDEALS = 2;
constexpr int RESERVE_CARDS = 13;
} // namespace

VariegatedCanfieldController::VariegatedCanfieldController(int maxRedeals)
{
    numberOfPacks = 2;
    numberOfCardsToDeal = 3;
    this->maxRedeals = maxRedeals;
}

bool VariegatedCanfieldController::dealsAces() const
{
    // A value of 2 selects the game that deals its aces; 0, 1 or 3 selects the one with a base
    // card.
    return maxRedeals == VARIEGATED_REDEALS;
}

void VariegatedCanfieldController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 5,
               Line::FLIP_OVER_ALL_CARDS, 425, 193, true, QString(), QString(), true, nullptr, false, QString(),
               discardPile);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193, -1, -1);
    if (dealsAces())
        addFinalSlots(425, 73, 10, Line::HORIZONTAL);
    else
        addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(), QString(), 1, false, QString(), -1, -1, true, false);
}

void VariegatedCanfieldController::randomizeCardOrder()
{
    // The ordinary shuffle comes first, because it would scatter aces that had already been
    // brought to the top.
    CardEngine::randomizeCardOrder();
    if (!dealsAces())
        return;
    // The limit is the same suits.size() that the deal's shape counts off as aces, so the two must
    // change together.
    const std::vector<Card *> aces =
        StockRigging::takeOut(turnoverPile, [](const Card *card) { return card->number == 1; }, int(suits.size()));
    StockRigging::putOnTop(turnoverPile, aces);
}

void VariegatedCanfieldController::addCardStart(int index, Card *card)
{
    // Variegated Canfield deals its aces before the reserve, the two-pack Canfield its base card after it.
    const ReserveDeal deal(dealsAces() ? ReserveDeal::Shape{int(suits.size()), RESERVE_CARDS, ReserveDeal::BaseCard::None}
                                       : ReserveDeal::Shape{0, RESERVE_CARDS, ReserveDeal::BaseCard::RelabelWithRotation});
    deal.deal(index, card,
              {turnoverPile, temporarySlots->getLine(0), columns, finalSlots, numbersArray, showAnimations});
}

bool VariegatedCanfieldController::checkIfWon()
{
    // The refill comes before the win test, so the test sees the table with the reserve card
    // already moved.
    EmptyColumnFill::fill(columns, EmptyColumnFill::topCardOf(temporarySlots->getLine(0)),
                          [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
