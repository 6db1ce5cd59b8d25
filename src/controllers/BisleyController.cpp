/*
 * Deals the aces to one set of foundations and the rest to two rows of columns, then lets the win
 * test finish suits whose two foundations have met. The rigged stock puts the aces first, and
 * addCardStart relies on that by sending the first cards to the foundations without looking at
 * their rank. passMeetingFoundations, called from checkIfWon, moves cards itself, so a suit is
 * completed over several win tests.
 */
#include "controllers/BisleyController.h"

#include "cardLibrary/Card.h"
#include "controllers/StackedRows.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int SUITS = 4;
constexpr int LOWER_ROW_PILES = 6;
} // namespace

BisleyController::BisleyController(int numberOfColumns)
    : numberOfColumns(numberOfColumns),
      tableau(std::vector<int>{numberOfColumns - LOWER_ROW_PILES, LOWER_ROW_PILES})
{
}

void BisleyController::setupSubclass()
{
    const bool thirteen = numberOfColumns == 13;
    const qreal foundationsX = thirteen ? 708 : 667;
    addTurnoverPile(12, 492, false);
    // Thirteen columns split into seven above and six below. The tableau cursor is built with the
    // same two numbers, and both must change together or the deal would aim at piles that do not
    // exist.
    addTemporarySlotsLocal(thirteen ? 111 : 151, 73, numberOfColumns - LOWER_ROW_PILES);
    addTemporarySlotsLocal(151, 340, LOWER_ROW_PILES);
    addFinalSlots(foundationsX, 73, 24, Line::VERTICAL);
    // The king foundations build down: the ranks keep their order from the ace.
    const QList<int> ranks = numbersArray;
    addFinalSlots(foundationsX + 81, 73, 24, Line::VERTICAL, QString(), QString(), Line::ALLOW_ONLY_KING_AT_POSITION,
                  false, QString(), -1, -1, false, true, Line::DECREASING_NUMBERS);
    numbersArray = ranks;
}

void BisleyController::addTemporarySlotsLocal(qreal x, qreal y, int numberOfPiles)
{
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::SAME_SUIT,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, numberOfPiles, Line::FLIP_OVER_ALL_CARDS, x, y, -1, 250,
                      -1, -1, true, false, false, CARD_OVERLAP_VERTICAL, true, true,
                      Line::INCREASING_AND_DECREASING_NUMBERS);
}

void BisleyController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    StockRigging::acesFirst(turnoverPile, static_cast<int>(suits.size()));
}

void BisleyController::addCardStart(int index, Card *card)
{
    if (index < static_cast<int>(suits.size())) {
        addCardToFinalSlot(card);
        return;
    }
    addCardToTemporarySlot(card, tableau.lineNumber(), tableau.placeholderNumber());
    tableau.advance();
}

bool BisleyController::checkIfWon()
{
    passMeetingFoundations();
    for (int suit = 0; suit < SUITS; ++suit) {
        // Only the ace foundations are measured, since a finished suit has passed all its cards
        // there.
        if (finalSlots->getLine(suit)->getPlaceholder(0).length() != numbersArray.size())
            return false;
    }
    return true;
}

void BisleyController::passMeetingFoundations()
{
    for (int suit = 0; suit < SUITS; ++suit) {
        Line *aces = finalSlots->getLine(suit);
        Line *kings = finalSlots->getLine(suit + SUITS);
        Card *acesTop = aces->getPlaceholder(0).tailItem();
        Card *kingsTop = kings->getPlaceholder(0).tailItem();
        // With a 7 on the ace foundation and an 8 on the king foundation the 8 passes, which
        // uncovers the 9 for the next test, and so on up to the king. A card still moving is left
        // for a later call.
        if (!acesTop || !kingsTop || kingsTop->number != acesTop->number + 1 || kingsTop->moving())
            continue;
        // One card now; its landing asks for the next win test, which passes the next.
        kings->removeCardFromCurrentPosition(kingsTop);
        aces->addCard(kingsTop);
        moveCardToFrontOfView(kingsTop);
    }
}

bool BisleyController::checkIfLost()
{
    // With no card left in the rows the game can still be waiting for foundations to pass their
    // cards, so that state is never a loss. The base class is asked once a card is found in a
    // column.
    for (const Line *row : temporarySlots->array) {
        for (int pile = 0; pile < row->numberOfPlaceholders; ++pile) {
            if (!row->getPlaceholder(pile).isEmpty())
                return CardEngine::checkIfLost();
        }
    }
    return false;
}

void BisleyController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    StackedRows::fitToHeight(temporarySlots, height);
}
