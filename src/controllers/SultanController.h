#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ClickMoves.h"

// Sultan: two packs; the king of hearts alone in the centre, eight foundations
// around it built up in suit, seven from the other kings through the ace to
// the queen and one from an ace of hearts to the queen; two reserve columns of
// four piles that the game refills from the waste, else the stock. The stock
// is turned one card at a time and may be turned back twice. Nothing is
// dragged: a click plays a reserve card or the waste's top card to the first
// foundation that takes it.
class SultanController : public CardEngine
{
    Q_OBJECT

public:
    SultanController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool cardInTemporarySlotMouseUp() override;
    bool cardOnDiscardPileMouseUp() override;
    bool checkIfWon() override;

private:
    void addTemporarySlotsLocal(qreal x);
    void addFinalSlotLocal(qreal x, qreal y, const QString &suit, int base = 13, int max = 13);
    bool playToFoundation();

    ClickMoves clickMoves;
};
