#pragma once

#include "cardLibrary/CardEngine.h"

// Bristol: eight fans of three in two rows, each king sunk beneath its fan's
// other cards after the deal, built down regardless of suit one card at a
// time; an empty fan stays empty. Each stock click gives one card to each of
// three waste piles, whose top cards play to the fans and the foundations; the
// stock is gone through once. The foundations are built up from the ace in
// suit, or regardless of suit.
class BristolController : public CardEngine
{
    Q_OBJECT

public:
    explicit BristolController(bool buildFinalSlotsInSuit);

    // Centres the table on the fans.
    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void anythingElseAfterCardsDealt() override;

private:
    void addTemporarySlotsLocal(qreal y);

    bool buildFinalSlotsInSuit;
};
