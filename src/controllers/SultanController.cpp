#include "controllers/SultanController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

#include <utility>

namespace {
constexpr int RESERVE_PILES = 4;
constexpr int FIRST_RESERVE_CARD = 9;
constexpr int LAST_RESERVE_CARD = 16;
// The heart foundation that starts at the ace and ends at the queen.
constexpr int ACE_OF_HEARTS_FOUNDATION = 0;
constexpr int ACE_TO_QUEEN = 12;

bool isHeart(const Card *card, int number)
{
    return card->number == number && card->suit == LineOfCardPlaceholders::HEART;
}
} // namespace

SultanController::SultanController()
    : clickMoves(*this)
{
    numberOfPacks = 2;
    maxRedeals = 2;
}

void SultanController::setupSubclass()
{
    addTurnoverPile(507, 452);
    // Its top card is clicked, never dragged.
    addDiscardPile(586, 452, Line::CANNOT_MOVE_CARDS);
    addTemporarySlotsLocal(339);
    addTemporarySlotsLocal(751);
    // The centre's king of hearts, which nothing joins or leaves.
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_SELECT_CARDS, 10, 1,
               Line::FLIP_OVER_ALL_CARDS, 545, 212);
    addFinalSlotLocal(450, 92, Line::HEART, 1, ACE_TO_QUEEN);
    addFinalSlotLocal(545, 92, Line::DIAMOND);
    addFinalSlotLocal(640, 92, Line::CLUB);
    addFinalSlotLocal(450, 212, Line::SPADE);
    addFinalSlotLocal(640, 212, Line::HEART);
    addFinalSlotLocal(450, 332, Line::DIAMOND);
    addFinalSlotLocal(545, 332, Line::CLUB);
    addFinalSlotLocal(640, 332, Line::SPADE);
}

void SultanController::addTemporarySlotsLocal(qreal x)
{
    addTemporarySlots(Line::STACK, Line::VERTICAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 23, RESERVE_PILES, Line::FLIP_OVER_ALL_CARDS, x, 92, -1, -1, -1, -1,
                      true, false, false, 15, false);
}

void SultanController::addFinalSlotLocal(qreal x, qreal y, const QString &suit, int base, int max)
{
    // Built up in suit round the corner, and no card leaves.
    addFinalSlot(x, y, {suit}, Line::CANNOT_SELECT_CARDS, QString(), base, QString(), true, max);
}

void SultanController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    // Every king met and the first ace of hearts, until the centre king, the ace and seven more kings are held.
    const int otherKings = static_cast<int>(suits.size()) - 1;
    bool aceTaken = false;
    const std::vector<Card *> taken = StockRigging::takeOut(
        turnoverPile,
        [&aceTaken](const Card *card) {
            if (card->number == 13)
                return true;
            return isHeart(card, 1) && !std::exchange(aceTaken, true);
        },
        otherKings + 2);
    Card *centreKing = nullptr;
    Card *ace = nullptr;
    std::vector<Card *> onTop;
    for (Card *card : taken) {
        if (card->number == 1)
            ace = card;
        else if (!centreKing && isHeart(card, 13))
            centreKing = card;
        else
            onTop.push_back(card);
    }
    // The other kings in the order met, then the ace; the centre king on top is dealt first.
    onTop.push_back(ace);
    onTop.push_back(centreKing);
    StockRigging::putOnTop(turnoverPile, onTop);
}

void SultanController::addCardStart(int index, Card *card)
{
    if (index == 0)
        addCardToColumn(card, 0);
    else if (index < FIRST_RESERVE_CARD)
        addCardToFinalSlot(card);
    else if (index <= LAST_RESERVE_CARD)
        addCardToTemporarySlot(card, (index - FIRST_RESERVE_CARD) / RESERVE_PILES,
                               (index - FIRST_RESERVE_CARD) % RESERVE_PILES);
    else
        addCardToTurnoverPile(card);
}

bool SultanController::cardInTemporarySlotMouseUp()
{
    return playToFoundation();
}

bool SultanController::cardOnDiscardPileMouseUp()
{
    return playToFoundation();
}

bool SultanController::playToFoundation()
{
    if (selectedCards && !selectedCards->isEmpty())
        clickMoves.toFoundation(finalSlots, selectedCards->headItem());
    return false;
}

bool SultanController::checkIfWon()
{
    WasteOrStockFill::fillEmptyPiles(temporarySlots->array, discardPile, turnoverPile,
                                     [this](Card *card) { moveCardToFrontOfView(card); });
    for (int index = 0; index < finalSlots->numberOfLines(); ++index) {
        const int wanted = index == ACE_OF_HEARTS_FOUNDATION ? ACE_TO_QUEEN : static_cast<int>(numbersArray.size());
        if (finalSlots->getLine(index)->getPlaceholder(0).length() != wanted)
            return false;
    }
    return true;
}
