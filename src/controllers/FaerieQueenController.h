#pragma once

#include "cardLibrary/CardEngine.h"

#include <vector>

// Faerie Queen and Salic Law: two packs turned from the stock one card at a
// time. A king opens the first empty column, an ace (and in Salic Law a
// queen) goes to the first free foundation, every other card falls on the
// column of the latest king dealt, wherever it now lies. Nothing is built on the columns but on a king alone,
// which takes any card; a run falling in rank moves as far as the lone kings
// allow. In Faerie Queen the columns build down in any suit once the stock is
// empty, and the foundations go from ace to queen; Salic Law has a row of
// queen slots above foundations from ace to jack. The kings stay.
class FaerieQueenController : public CardEngine
{
    Q_OBJECT

public:
    explicit FaerieQueenController(bool dealQueensToFoundations);

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;
    void cardsOnTurnoverPileMouseUp() override;
    // The columns' build rule of the phase the step leaves or enters.
    void applySpecialUndo(UndoCard *record, bool isUndo) override;
    bool checkIfWon() override;

private:
    bool dealQueensToFoundations;
    // The stock's cards in the order they are dealt, from the top down.
    std::vector<Card *> dealingOrder;
};
