/*
 * Builds a ring of twelve foundations, gives each its starting card and deals the other forty
 * cards to eight piles. CLOCK_FACE ties the steps together: setupSubclass creates the foundations
 * in its order, randomizeCardOrder arranges the stock to match, and addCardStart uses the card's
 * index as the foundation's index. If one of these changed its order alone, starters would land on
 * the wrong foundations.
 */
#include "controllers/GrandfathersClockController.h"

#include "cardLibrary/Card.h"
#include "controllers/StackedRows.h"
#include "controllers/StockRigging.h"

#include <algorithm>
#include <array>
#include <set>

namespace {
struct Hour
{
    qreal x;
    qreal y;
    int startRank;
    // Counts the starting card too. One o'clock starts at 10 with a limit of 5, so it runs 10,
    // jack, queen, king, ace; five o'clock runs 2, 3, 4, 5.
    int cardLimit;
};

// The clock face from one o'clock round to twelve: each foundation ends on its hour.
constexpr std::array<Hour, 12> CLOCK_FACE = {{{707, 108, 10, 5},
                                               {788, 157, 11, 5},
                                               {839, 264, 12, 5},
                                               {788, 371, 13, 5},
                                               {707, 420, 2, 4},
                                               {626, 470, 3, 4},
                                               {545, 420, 4, 4},
                                               {464, 371, 5, 4},
                                               {413, 264, 6, 4},
                                               {464, 157, 7, 4},
                                               {545, 108, 8, 4},
                                               {626, 70, 9, 4}}};
} // namespace

void GrandfathersClockController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlotsLocal(73);
    addTemporarySlotsLocal(340);
    for (const Hour &hour : CLOCK_FACE)
        addFinalSlotLocal(hour.x, hour.y, hour.startRank, hour.cardLimit);
}

void GrandfathersClockController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 4, Line::FLIP_OVER_ALL_CARDS, 59, y, -1, 250, -1, -1,
                      true, false, false, CARD_OVERLAP_VERTICAL);
}

void GrandfathersClockController::addFinalSlotLocal(qreal x, qreal y, int startRank, int cardLimit)
{
    addFinalSlot(x, y, Line::ANY_SUIT, QString(), Line::ANY_COLOUR, startRank, Line::INCREASING_NUMBERS, true,
                 cardLimit);
}

void GrandfathersClockController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // The first card met of each rank from 2 to king starts a foundation.
    std::set<int> held;
    // The insert succeeds only for the first card of a rank, so the test remembers what it has
    // accepted and picks twelve cards of different ranks, whatever their suits.
    std::vector<Card *> starters = StockRigging::takeOut(
        turnoverPile, [&held](const Card *card) { return card->number >= 2 && held.insert(card->number).second; },
        static_cast<int>(CLOCK_FACE.size()));
    // Put back so that the foundations' start ranks come off the stock in clock order.
    std::sort(starters.begin(), starters.end(), [](const Card *a, const Card *b) {
        const auto hourOf = [](int rank) {
            return std::find_if(CLOCK_FACE.begin(), CLOCK_FACE.end(), [rank](const Hour &h) { return h.startRank == rank; })
                   - CLOCK_FACE.begin();
        };
        // Sorts from twelve o'clock back to one. The 10 for one o'clock ends up last in the list,
        // hence topmost on the stock and first to be dealt.
        return hourOf(a->number) > hourOf(b->number);
    });
    StockRigging::putOnTop(turnoverPile, starters);
}

void GrandfathersClockController::addCardStart(int index, Card *card)
{
    if (index < static_cast<int>(CLOCK_FACE.size())) {
        addCardToFinalSlot(card, index);
        return;
    }
    // The cursor moves only for these cards, so the starters do not upset the even deal of five to
    // a pile.
    addCardToTemporarySlot(card, tableau.lineNumber(), tableau.placeholderNumber());
    tableau.advance();
}

bool GrandfathersClockController::checkIfWon()
{
    // Looking at the columns is enough: the card limits of the foundations add up to 4 * 5 + 8 * 4
    // = 52, so empty columns mean that every foundation is full.
    for (const Line *row : temporarySlots->array) {
        for (int pile = 0; pile < row->numberOfPlaceholders; ++pile) {
            if (!row->getPlaceholder(pile).isEmpty())
                return false;
        }
    }
    return true;
}

void GrandfathersClockController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    StackedRows::fitToHeight(temporarySlots, height);
}
