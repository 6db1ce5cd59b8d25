/*
 * Lays out a stock, three piles fed from it, two rows of four fans and the foundations, then maps
 * each dealt index to a pile. Rows are addressed by the order in which setupSubclass adds them, so
 * the deal and the centring in setSize both depend on that order.
 */
#include "controllers/BristolController.h"

#include "cardLibrary/Card.h"

#include <cmath>

namespace {
constexpr int FANS_PER_ROW = 4;
constexpr int FAN_CARDS = 24;
constexpr int WASTE_PILES = 3;
} // namespace

BristolController::BristolController(bool buildFinalSlotsInSuit) : buildFinalSlotsInSuit(buildFinalSlotsInSuit)
{
    // Sends the stock's cards to the columns, which here serve as the waste piles.
    whereToAddCardsFromTurnoverPile = COLUMNS;
    maxRedeals = 0;
}

void BristolController::setupSubclass()
{
    addTurnoverPile(151, 289);
    // The three waste piles: the stock feeds them, and nothing else goes on them.
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10,
               WASTE_PILES, Line::FLIP_OVER_ALL_CARDS, 232, 289, false, QString(), QString(), true, nullptr, false,
               QStringLiteral("CardPlaceholderDiscardPileDisplay"));
    addTemporarySlotsLocal(63);
    addTemporarySlotsLocal(169);
    if (buildFinalSlotsInSuit)
        addFinalSlots(505, 289, 10, Line::HORIZONTAL);
    else
        addFinalSlots(505, 289, 10, Line::HORIZONTAL, QString(), Line::ANY_COLOUR, 1, true);
}

void BristolController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::ANY_COLOUR,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 140, FANS_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 63, y, 840);
}

void BristolController::addCardStart(int index, Card *card)
{
    if (index < FAN_CARDS) {
        // The deal goes round the eight fans three times. Card 13 gives fan 5, which is row 1,
        // pile 1.
        const int fan = index % (2 * FANS_PER_ROW);
        addCardToTemporarySlot(card, fan / FANS_PER_ROW, fan % FANS_PER_ROW);
    } else if (index < FAN_CARDS + WASTE_PILES) {
        addCardToColumn(card, index - FAN_CARDS);
    } else {
        addCardToTurnoverPile(card);
    }
}

void BristolController::anythingElseAfterCardsDealt()
{
    // Has to wait for the full deal, since a later card would otherwise land on a king already
    // sunk.
    moveKingsToBottomOfTemporarySlots();
}

void BristolController::setSize(qreal width, qreal)
{
    const Line *fans = temporarySlots->getLine(0);
    // Measures the first row alone, as both rows share their x and spacing. Both stages get the
    // same x, or the cards would lie beside their placeholders.
    const qreal x = std::floor(width / 2 - (fans->slotsExtent().width() + fans->gapBetweenPlaceholders) / 2)
                    - backgroundStageOffset;
    backgroundStage->setX(x);
    cardStage->setX(x);
}
