#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/UncoveringRows.h"
#include "controllers/WastePlay.h"
#include "library/utils/Timer.h"

// Tri Peaks: 28 cards as three overlapping peaks in four rows; a free card is
// played onto the waste when it is one rank above or below the waste's top
// card, ace and king following each other. The stock turns one card at a time,
// once; when the peaks are cleared the rest of the stock goes to the waste by
// itself. Without dealAllCardsFaceUp only the bottom row starts face up and a
// card turns up when both cards over it are gone.
class TriPeaksController : public CardEngine
{
    Q_OBJECT

public:
    explicit TriPeaksController(bool dealAllCardsFaceUp);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void tryToSelectCard(Card *card) override;
    bool cardInTemporarySlotMouseUp() override;
    bool checkIfWon() override;
    void onAddTimer() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsCopy(int row);

    bool dealAllCardsFaceUp;
    int lineNumber = 0;
    int placeholderNumber = 0;
    UncoveringRows m_peaks{temporarySlots};
    WastePlay m_waste{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); },
                       [this] { cardsOnTurnoverPileMouseUp(); }, [this] { addTimer->stop(); },
                       [this] { return showAnimations; }}};
};
