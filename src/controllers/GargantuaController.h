#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Gargantua and Batsford: two packs on the Klondike frame with nine columns
// dealt as a triangle. Gargantua turns its waste back once; Batsford never,
// and keeps three slots beside the columns that each take a single king.
class GargantuaController : public CardEngine
{
    Q_OBJECT

public:
    explicit GargantuaController(bool showKingSlots);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    bool showKingSlots;
    TriangleDeal m_triangle;
};
