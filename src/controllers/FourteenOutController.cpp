/*
 * Moves pairs of fan-top cards worth 14 to a discard pile whose cards cannot be selected. The
 * earlier selection and the new one go to PairRemoval together with the test for a legal pair. The
 * win is judged by the discard pile, and the game is lost once no two top cards match.
 */
#include "controllers/FourteenOutController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"

namespace {
constexpr int SUM = 14;

bool onAFan(const Card *card)
{
    return card && card->lineOfPlaceholders && CardPairs::onTop(card);
}

// A king goes with an ace, 13 + 1, and a seven needs another seven.
bool addUpToFourteen(const Card *a, const Card *b)
{
    return CardPairs::addUpTo(a, b, SUM);
}
} // namespace

FourteenOutController::FourteenOutController()
{
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void FourteenOutController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addDiscardPile(682, 73, Line::CANNOT_SELECT_CARDS);
    addTemporarySlotsCopy(191, 73);
    addTemporarySlotsCopy(191, 340);
}

void FourteenOutController::addTemporarySlotsCopy(qreal x, qreal y)
{
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 5, 6, Line::FLIP_OVER_ALL_CARDS, x, y, -1, 250, -1, -1, true, false,
                      false, CARD_OVERLAP_VERTICAL);
}

void FourteenOutController::addCardStart(int, Card *card)
{
    // The cursor is read before it advances; the other way round the first place would be passed
    // over.
    addCardToTemporarySlot(card, m_deal.lineNumber(), m_deal.placeholderNumber());
    m_deal.advance();
}

void FourteenOutController::tryToMovePreviouslySelectedCards()
{
    m_pairs.pairOff(previouslySelectedCards, selectedCards, discardPile, [](const Card *pending, const Card *pressed) {
        return onAFan(pending) && onAFan(pressed) && addUpToFourteen(pending, pressed);
    });
}

bool FourteenOutController::checkIfLost()
{
    return !CardPairs::anyPair(CardPairs::topCards(temporarySlots->array), addUpToFourteen);
}
