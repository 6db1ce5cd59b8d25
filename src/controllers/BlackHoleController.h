#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/WastePlay.h"

// Black Hole: the ace of spades starts the hole in the middle and the other 51
// cards lie in seventeen fans of three around it; a fan's top card goes into
// the hole when it is one rank above or below the hole's top card, ace and
// king following each other. There is no stock.
class BlackHoleController : public CardEngine
{
    Q_OBJECT

public:
    BlackHoleController();

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool cardInTemporarySlotMouseUp() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsCopy(int count, qreal x, qreal y);

    int groupNumber = 0;
    int placeholderNumber = 0;
    WastePlay m_hole{{[this] { clearUndoArray(); }, [this](Card *card) { moveCardToFrontOfView(card); }, [] {}, [] {},
                      [this] { return showAnimations; }}};
};
