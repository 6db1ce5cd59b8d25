/*
 * Rigs the shuffled stock so that the first eight cards dealt are the indicator cards and the
 * foundation bases, then deals by position. randomizeCardOrder and addCardStart depend on one
 * order: RIGGED_RANKS lists the ranks as the deal meets them, and the index limits say where each
 * card goes. A foundation's step is kept with its line, where the next-rank text reads it.
 */
#include "controllers/BetsyRossController.h"

#include "cardLibrary/Card.h"
#include "controllers/NextRankText.h"
#include "controllers/StockRigging.h"

#include <algorithm>

namespace {
// Twelve cards take a foundation from its base to a king: by fours it runs 8, 12, 3, 7, 11, 2, 6,
// 10, 1, 5, 9, 13. Four such piles and the four indicators use up 52 cards.
constexpr int FOUNDATION_SIZE = 12;
// The indicator piles' cards, then the foundations' bases, in dealing order.
const QList<int> RIGGED_RANKS{1, 2, 3, 4, 2, 4, 6, 8};
constexpr int FIRST_FOUNDATION_CARD = 4;
constexpr int WASTE_CARD = 8;
} // namespace

BetsyRossController::BetsyRossController()
{
    maxRedeals = 2;
}

void BetsyRossController::setupSubclass()
{
    addTurnoverPile(232, 192);
    addDiscardPile(313, 192);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_SELECT_CARDS, 10, 4, Line::FLIP_OVER_ALL_CARDS, 424, 72);
    for (int step = 1; step <= 4; ++step)
        addFinalSlotLocal(424 + 81 * (step - 1), step);
}

void BetsyRossController::addFinalSlotLocal(qreal x, int step)
{
    addFinalSlot(x, 192, Line::ANY_SUIT, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, Line::ANY_COLOUR, step,
                 QString(), true, FOUNDATION_SIZE, step, true, QString(), -1, -1, true,
                 [this](Line *line, int pile) { return getInfoTextForPlaceholder(line, pile); });
}

void BetsyRossController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    QList<int> wanted = RIGGED_RANKS;
    // removeOne strikes a rank off the list as it matches, so 2 and 4, listed twice, take two
    // cards each and the other ranks one.
    std::vector<Card *> taken = StockRigging::takeOut(
        turnoverPile,
        [&wanted](const Card *card) { return wanted.removeOne(card->number); }, int(RIGGED_RANKS.size()));
    // The last rank of the list goes on first, so the stock reads the list from its top down.
    std::vector<Card *> ordered;
    for (auto rank = RIGGED_RANKS.crbegin(); rank != RIGGED_RANKS.crend(); ++rank) {
        auto found = std::find_if(taken.begin(), taken.end(), [&](const Card *card) { return card->number == *rank; });
        // Relies on takeOut having found a card for each listed rank. Erasing the card from taken
        // keeps one 2 from serving both of its places.
        ordered.push_back(*found);
        taken.erase(found);
    }
    StockRigging::putOnTop(turnoverPile, ordered);
}

void BetsyRossController::addCardStart(int index, Card *card)
{
    if (index < FIRST_FOUNDATION_CARD)
        addCardToTemporarySlot(card, 0, index);
    else if (index < WASTE_CARD)
        addCardToFinalSlot(card, index - FIRST_FOUNDATION_CARD);
    else if (index == WASTE_CARD)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

bool BetsyRossController::checkIfWon()
{
    for (const Line *foundation : finalSlots->array) {
        if (foundation->getPlaceholder(0).length() != FOUNDATION_SIZE)
            return false;
    }
    return true;
}

QString BetsyRossController::getInfoTextForPlaceholder(Line *line, int pile) const
{
    const Card *top = line->getPlaceholder(pile).tailItem();
    if (!top)
        return QString();
    // With a queen on the foundation that builds by fours the sum is 16, which has to wrap round
    // to 3.
    return NextRankText::of(NextRankText::wrapped(top->number + line->stackDifferenceNumber));
}
