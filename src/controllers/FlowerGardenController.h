#pragma once

#include "cardLibrary/CardEngine.h"

// Flower Garden and Brigade: the whole pack dealt face up to six or seven
// columns, built down regardless of suit with runs as far as the empty columns
// allow, and to a fanned reserve of single cards, any of which may be played.
// Brigade starts with the aces on the foundations.
class FlowerGardenController : public CardEngine
{
    Q_OBJECT

public:
    explicit FlowerGardenController(int numberOfColumns);

    void undoStep(bool countMove) override;

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    void onCardStoppedMoving(Card *card) override;

private:
    bool dealsAces() const;
    void checkOrderingOnTemporarySlots();

    int numberOfColumns;
};
