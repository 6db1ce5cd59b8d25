#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/PlannerMoves.h"

// Jubilee, with two packs: the planner play of Sir Tommy onto four waste
// columns, the eight kings dealt to the foundations first, each foundation
// built in suit in the order king, ace, jack, 2, 10, 3, 9, 4, 8, 5, 7, 6,
// queen with a text naming the card it needs next, and two redeals that
// gather the columns back onto the stock.
class JubileeController : public CardEngine
{
    Q_OBJECT

public:
    JubileeController();

    void cardReleased(const PointerEvent &event) override;

protected:
    void setupSubclass() override;
    void randomizeCardOrder() override;
    void addCardStart(int index, Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;
    bool checkIfWon() override;
    void tryToSelectPlaceholderTurnoverPile(Placeholder *slot) override;
    void updateTurnoverPile(const PointerEvent &event) override;

private:
    QString getInfoTextForPlaceholder(Line *line, int pile) const;
    static bool canCardBeAddedToFinalSlot(const Card *card, const Card *topCard);

    PlannerMoves m_planner{*this, *this};
};
