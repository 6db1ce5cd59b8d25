#pragma once

#include <deque>
#include <set>
#include <vector>

class Card;
class CardEngine;
class LineOfCardPlaceholders;

// Cards the table sends to the foundations by itself: one pass over the top
// cards of the temporary slots, the columns and the waste, a safety test that
// holds back a card the tableau may still need, and the chain by which each
// landing starts the next pass. Also the two helpers rules classes call:
// moving a finished king-to-ace suit home and sinking kings to the bottom of
// the temporary slots' piles.
class FoundationMoves
{
public:
    explicit FoundationMoves(CardEngine &engine) : m_engine(engine) {}

    void pass(bool newStep);
    void cardStoppedMoving(Card *card);

    // While held (a deal of several cards from the stock, a redeal, the rules'
    // fills in the outcome test, a timed run that deals or gathers), automatic
    // moves wait: a pass asked for meanwhile runs once, when the hold ends. So
    // the cards go up from the whole new layout, as they do when the cards land
    // one by one with animations, not from each half-made one without.
    class Hold
    {
    public:
        explicit Hold(FoundationMoves &moves) : m_moves(moves) { ++m_moves.m_holds; }
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        FoundationMoves &m_moves;
    };
    bool held() const;
    // A timed run has ended: what it held back goes now, and in automatic mode
    // the new layout goes up where it may.
    void afterRun();
    // Without animations: handles the landings an action's cards made, in turn.
    void landInTurn();
    bool landingInTurn() const { return m_landingInTurn; }
    bool landingsPending() const { return !m_inFlight.empty(); }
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

    void afterHold();
    bool cardsStillToLand() const;
    // A card's landing: the next pass of the chain, the hover glow, the outcome test.
    void landed(Card *card);
    bool inFlight(const Card *card) const;

    CardEngine &m_engine;
    int m_passDepth = 0;
    int m_holds = 0;
    bool m_passDue = false;
    // Without animations: the cards an action placed, in the order it placed them,
    // whose landing waits for the end of the action.
    std::deque<Card *> m_inFlight;
    bool m_landingInTurn = false;
    // A hold ended while its cards still flew: automatic moves wait for the last landing.
    bool m_awaitingLandings = false;
    // Cards a send turned face up, whose flip's end carries the chain on.
    std::set<Card *> m_turnedUpByChain;
    // Cards sent by the pass in progress (and the passes it sets off), never sent twice.
    std::vector<Card *> m_sentThisPass;
};
