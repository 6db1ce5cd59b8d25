#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/RowAndPileCursor.h"

// Bisley: the four aces start four foundations built up in suit, beside four
// empty ones built down in suit from the king; the other cards lie face up in
// two rows of columns built up or down in suit one card at a time, an emptied
// column staying empty. When a suit's two foundations meet, the king
// foundation's cards pass one by one onto the ace foundation.
class BisleyController : public CardEngine
{
    Q_OBJECT

public:
    explicit BisleyController(int numberOfColumns);

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool checkIfWon() override;
    bool checkIfLost() override;

private:
    void addTemporarySlotsLocal(qreal x, qreal y, int numberOfPiles);
    // Passes one card of each suit whose foundations meet from the king foundation onto the ace foundation.
    void passMeetingFoundations();

    const int numberOfColumns;
    RowAndPileCursor tableau;
};
