#pragma once

#include <vector>

class Card;
class CardEngine;
class LandingOrder;
class LineOfCardPlaceholders;

// Cards the table sends to the foundations by itself: one pass over the top
// cards of the temporary slots, the columns and the waste, a safety test that
// holds back a card the tableau may still need, and the chain by which each
// landing starts the next pass (in the order LandingOrder gives the landings,
// and while it lets automatic moves act). Also the two helpers rules classes call:
// moving a finished king-to-ace suit home and sinking kings to the bottom of
// the temporary slots' piles.
class FoundationMoves
{
public:
    explicit FoundationMoves(CardEngine &engine) : m_engine(engine) {}

    void pass(bool newStep);
    void cardStoppedMoving(Card *card);

    // A card's landing: the next pass of the chain, the hover glow, the outcome
    // test; after a flip that ends apart from a move, only the last two.
    void landed(Card *card, bool flipOnly = false);
    bool safeToSend(Card *card) const;
    bool competitorsOutnumberFoundations(Card *card) const;
    void moveFinishedSuitHome();
    void sinkKings();

private:
    bool tryToSend(Card *card, bool &newStep, bool faceUpOnly);
    void send(Card *card, LineOfCardPlaceholders *foundation, bool newStep);
    int rankIndex(int rank) const;
    int wrapLimit(int limit) const;
    bool nearTheEnd(const Card *top) const;
    int matchingExposedCards(const Card *card) const;

    LandingOrder &order() const;

    CardEngine &m_engine;
    int m_passDepth = 0;
    // Cards sent by the pass in progress (and the passes it sets off), never sent twice.
    std::vector<Card *> m_sentThisPass;
};
