#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Seven Devils: two packs; a reserve of seven cards whose top card may go only
// to the foundations, seven columns dealt as a triangle and built down in
// alternating colours one card at a time, and a stock turned onto a waste
// once. The eight foundations build up in suit from the ace.
class SevenDevilsController : public CardEngine
{
    Q_OBJECT

public:
    SevenDevilsController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile) override;

private:
    TriangleDeal m_triangle;
};
