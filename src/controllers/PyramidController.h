#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PairRemoval.h"
#include "controllers/UncoveringRows.h"

// Pyramid: 28 cards in a pyramid of seven rows; a king leaves alone and two
// cards whose ranks add up to 13 leave together, chosen from the free cards of
// the pyramid and the top cards of two tableau piles under it. A click on the
// stock moves the card on tableau pile 0 onto pile 1 and turns the next stock
// card onto pile 0; pile 1 may be turned back into the stock twice.
class PyramidController : public CardEngine
{
    Q_OBJECT

public:
    explicit PyramidController(int maxRedeals);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToSelectCard(Card *card) override;
    void doAnythingWithPreviouslySelectedCards() override;
    void tryToMovePreviouslySelectedCards() override;
    void cardsOnTurnoverPileMouseUp() override;
    // The engine's glow of the empty stock, also while the discard pile is still
    // empty (a player may go through the stock before pairing anything), and
    // only while a redeal has a card to turn back.
    void tryToSelectPlaceholderTurnoverPile(Placeholder *slot) override;
    void updateTurnoverPile(const PointerEvent &event) override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsCopy(int row);
    // A free pyramid card or the top card of a tableau pile.
    bool canBePicked(const Card *card) const;
    std::vector<Card *> cardsToPick() const;
    // Whether tableau pile 1 holds a card for a redeal to turn back.
    bool redealMovesACard() const;

    int lineNumber = 0;
    int placeholderNumber = 0;
    UncoveringRows m_pyramid{temporarySlots};
    PairRemoval m_pairs{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                         [this](Card *card) { playMoveSound(card); }},
                        false};
};
