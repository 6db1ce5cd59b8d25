/*
 * Lays 28 cards out in four overlapping rows and plays the free ones onto the waste when they are
 * adjacent to its top card. m_peaks knows which cards are free and which a play uncovers, while
 * m_waste carries out the play. The win check and the timer both go to m_waste first, and then to
 * the engine.
 */
#include "controllers/TriPeaksController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int ROWS = 4;
constexpr int PEAK_CARDS = 28;
constexpr int WASTE_CARD = 28;
} // namespace

TriPeaksController::TriPeaksController(bool dealAllCardsFaceUp) : dealAllCardsFaceUp(dealAllCardsFaceUp)
{
    maxRedeals = 0;
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void TriPeaksController::setupSubclass()
{
    addTurnoverPile(410, 380);
    addDiscardPile(491, 380, Line::CANNOT_SELECT_CARDS);
    for (int row = 0; row < ROWS; ++row)
        addTemporarySlotsCopy(row);
}

void TriPeaksController::addTemporarySlotsCopy(int row)
{
    const bool faceUp = dealAllCardsFaceUp || row == ROWS - 1;
    const int piles = 7 + row;
    // Each lower row has one more pile and starts 38 further left, half the 76 from pile to pile,
    // so its cards straddle those above. Row 3 has 10 piles, starts at 222 - 114 = 108 and is 760
    // - 5 = 755 wide.
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 5, piles, faceUp ? Line::FLIP_OVER_ALL_CARDS : Line::FLIP_OVER_NO_CARDS,
                      222 - 38 * row, 155 + 35 * row, 76 * piles - 5, CARD_HEIGHT, -1, -1, false);
}

// The peaks: row 0 takes piles 0, 3 and 6, row 1 all but piles 2 and 5, rows 2 and 3 every pile.
void TriPeaksController::addCardStart(int index, Card *card)
{
    if (index >= PEAK_CARDS) {
        if (index == WASTE_CARD)
            addCardToDiscardPile(card);
        else
            addCardToTurnoverPile(card);
        return;
    }
    // The row and pile carry over from one call to the next, so the cards must come in index
    // order.
    addCardToTemporarySlot(card, lineNumber, placeholderNumber);
    // Indexes 0 and 1 step by 3, giving piles 0, 3 and 6; indexes 4 and 6 step by 2, past piles 2
    // and 5. The rows therefore end at indexes 2, 8, 17 and 27.
    placeholderNumber += (index == 0 || index == 1) ? 3 : (index == 4 || index == 6) ? 2 : 1;
    if (placeholderNumber >= temporarySlots->getLine(lineNumber)->numberOfPlaceholders) {
        ++lineNumber;
        placeholderNumber = 0;
    }
}

void TriPeaksController::tryToSelectCard(Card *card)
{
    if (m_peaks.contains(card))
        m_peaks.highlightIfFree(card, false);
    else
        CardEngine::tryToSelectCard(card);
}

bool TriPeaksController::cardInTemporarySlotMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (!m_peaks.isFree(card) || !WastePlay::adjacent(card, discardPile->getPlaceholder(0).tailItem(), true))
        return false;
    // The position is read before the play, because the card's place changes once it moves to the
    // waste.
    const int row = card->currentGroupPlaceholderNumber;
    const int pile = card->currentPlaceholderNumber;
    m_waste.play(card, discardPile);
    // With every card dealt face up, there is nothing to turn.
    if (dealAllCardsFaceUp)
        return false;
    for (Card *freed : m_peaks.freedBy(row, pile)) {
        // Turning a card that already lies face up would hide it again.
        if (freed->showingBack())
            freed->placeholders->turnoverCard(freed);
    }
    return false;
}

bool TriPeaksController::checkIfWon()
{
    m_waste.finishIfCleared(addMode, turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}

void TriPeaksController::onAddTimer()
{
    // When m_waste has no step to make, the timer call goes on to the engine's own runs.
    if (!m_waste.step(addMode, turnoverPile))
        CardEngine::onAddTimer();
}

bool TriPeaksController::checkIfLost()
{
    // A card left in the stock can still bring a new top card to the waste.
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    const Card *top = discardPile->getPlaceholder(0).tailItem();
    for (const Card *card : m_peaks.freeCards()) {
        // This must stay the same adjacency test as in cardInTemporarySlotMouseUp, or a game with
        // a play left could be reported as lost.
        if (WastePlay::adjacent(card, top, true))
            return false;
    }
    return true;
}
