#pragma once

#include "library/collections/ListHead.h"

#include <vector>

class Card;
class CardEngine;
class LineOfCardPlaceholders;

// The table's loss test: once the stock can give nothing more, is there still
// a card that can go to a foundation or a move that changes something? It
// only asks questions (the rules' veto included) and changes nothing.
class LossSearch
{
public:
    using Cards = ListHead<Card *>;

    explicit LossSearch(CardEngine &engine) : m_engine(engine) {}

    bool noMoveLeft();
    bool usefulMoveExists(const Cards &cards);

private:
    bool stockSpent() const;
    std::vector<Card *> reachableWasteCards() const;
    bool anyTopCardCanGoHome(LineOfCardPlaceholders *line);
    bool anyRunCanMove(LineOfCardPlaceholders *line);
    bool moveIsUseful(const Cards &cards, LineOfCardPlaceholders *line);
    bool canGoHome(Card *card);

    CardEngine &m_engine;
};
