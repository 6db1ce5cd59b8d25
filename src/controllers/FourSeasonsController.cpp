/*
 * Sets up a cross of five piles and four foundations tied to suits, with two kinds of deal chosen
 * by buildInTemporarySlots. Without building, the shuffled pack is rearranged so that its first
 * four cards cover the four suits, and each sets its own foundation's base. With building, one
 * card sets them all. Where gaps fill by themselves, that happens inside the win test.
 */
#include "controllers/FourSeasonsController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"
#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

#include <QSet>

namespace {
constexpr int CROSS_PILES = 5;
} // namespace

FourSeasonsController::FourSeasonsController(bool fillSpacesAutomatically, bool buildInTemporarySlots)
    : fillSpacesAutomatically(fillSpacesAutomatically), buildInTemporarySlots(buildInTemporarySlots)
{
    maxRedeals = buildInTemporarySlots ? 0 : 2;
}

void FourSeasonsController::setupSubclass()
{
    addTurnoverPile(258, 268);
    addDiscardPile(339, 268);
    // Top, right, bottom, left, centre.
    addTemporarySlotLocal(545, 148);
    addTemporarySlotLocal(640, 268);
    addTemporarySlotLocal(545, 388);
    addTemporarySlotLocal(450, 268);
    addTemporarySlotLocal(545, 268);
    addFinalSlotLocal(450, 148, Line::HEART);
    addFinalSlotLocal(640, 148, Line::DIAMOND);
    addFinalSlotLocal(450, 388, Line::CLUB);
    addFinalSlotLocal(640, 388, Line::SPADE);
}

void FourSeasonsController::addTemporarySlotLocal(qreal x, qreal y)
{
    // Each cross pile is a line of its own with a single place, so addCardStart picks it by line
    // number and passes 0 for the place.
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION,
                      buildInTemporarySlots ? Line::ANY_COLOUR : Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 0, 1, Line::FLIP_OVER_ALL_CARDS, x, y, -1, -1, -1, -1, true,
                      true);
}

void FourSeasonsController::addFinalSlotLocal(qreal x, qreal y, const QString &suit)
{
    // The slot shows no rank until the deal sets the base.
    addFinalSlot(x, y, {suit}, QString(), QString(), 1, QString(), true, 13, 1, false, QString(), -1, -1, false);
}

void FourSeasonsController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    if (buildInTemporarySlots)
        return;
    // The first card met of each suit, put back hearts first, so the spade lies on top.
    QSet<QString> noted;
    // The set is held by reference and keeps its contents from call to call, so a later card of a
    // suit already met is refused and stays where it is.
    auto firstOfItsSuit = [&noted](const Card *card) {
        if (noted.contains(card->suit))
            return false;
        noted.insert(card->suit);
        return true;
    };
    const std::vector<Card *> firsts = StockRigging::takeOut(turnoverPile, firstOfItsSuit, int(suits.size()));
    std::vector<Card *> bySuit;
    for (const auto &entry : suits) {
        for (Card *card : firsts) {
            if (card->suit == entry.first)
                bySuit.push_back(card);
        }
    }
    StockRigging::putOnTop(turnoverPile, bySuit);
}

void FourSeasonsController::addCardStart(int index, Card *card)
{
    // One base card or four, then five for the cross: the stock starts at index 6 with building
    // and at index 9 without.
    const int bases = buildInTemporarySlots ? 1 : int(suits.size());
    if (index < bases) {
        // The card is placed before the relabelling, because the branch for separate bases reaches
        // the foundation through card->placeholders.
        addCardToFinalSlot(card);
        if (buildInTemporarySlots)
            FoundationBaseRank::relabel(finalSlots, card->number);
        else
            card->placeholders->updatePlaceholderCardNumbers(card->number);
    } else if (index < bases + CROSS_PILES) {
        addCardToTemporarySlot(card, index - bases, 0);
    } else {
        addCardToTurnoverPile(card);
    }
}

bool FourSeasonsController::checkIfWon()
{
    if (fillSpacesAutomatically)
        WasteOrStockFill::fillEmptyPiles(temporarySlots->array, discardPile, turnoverPile,
                                         [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}
