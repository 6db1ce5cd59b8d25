#pragma once

#include "cardLibrary/CardEngine.h"

// The test suite's own small rules class: Klondike's table (stock, waste, seven
// columns building down in alternating colours with kings into spaces, four
// foundations) dealt as a triangle, with a few knobs for the engine's tests.
class MiniKlondike : public CardEngine
{
    Q_OBJECT

public:
    struct Options
    {
        int cardsToDeal = 1;
        int packs = 1;
        int redeals = -1;
        QString stockDeal = QStringLiteral("discardPile");
        // Deals every card round the columns instead of the triangle.
        bool dealEverything = false;
        int columns = 7;
    };

    MiniKlondike() : MiniKlondike(Options()) {}
    explicit MiniKlondike(const Options &options);

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    Options m_options;
    int m_row = 0;
    int m_column = 0;
};
