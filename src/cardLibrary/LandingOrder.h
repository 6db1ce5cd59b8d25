#pragma once

#include <deque>
#include <set>

class Card;
class CardEngine;

// When the table handles a card's landing, and when automatic moves may act,
// so that play with animations and play without come to the same table.
//
// Without animations a card lands inside the call that placed it; its landing
// is handled once the whole action's own work is done, after the cards placed
// before it, as the landings come with animations. Automatic moves are held
// while a deal of several cards, a redeal, the rules' fills or a timed run are
// being made, and then until the cards placed meanwhile have landed: a pass
// asked for meanwhile runs once, on the whole new layout.
class LandingOrder
{
public:
    explicit LandingOrder(CardEngine &engine) : m_engine(engine) {}

    class Hold
    {
    public:
        explicit Hold(LandingOrder &order) : m_order(order) { ++m_order.m_holds; }
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        LandingOrder &m_order;
    };

    bool holdsAutomaticMoves() const;
    // A pass was asked for while held; or one runs now, which stands for it.
    void passWanted() { m_passDue = true; }
    void passRuns() { m_passDue = false; }
    // A timed run that dealt or gathered cards is over; in automatic mode the
    // new layout goes up where it may.
    void runEnded(bool sendHome);

    // False when the card's landing is to be handled later, in turn.
    bool landsNow(Card *card);
    // Without animations, at the end of an action: its landings, in turn.
    void landInTurn();
    bool landingInTurn() const { return m_landingInTurn; }
    bool landingsPending() const { return !m_pending.empty(); }
    // Moving, or placed and not yet handled as landed.
    bool inFlight(const Card *card) const;
    bool cardsStillToLand() const;
    // The last card has landed: what waited for it goes now.
    void lastLanded();

    // A card a chain turned face up carries the chain on when its flip ends.
    void turnedUpByChain(Card *card) { m_turnedUpByChain.insert(card); }
    bool carriesChain(Card *card) { return m_turnedUpByChain.erase(card) > 0; }

private:
    void afterHold();

    CardEngine &m_engine;
    int m_holds = 0;
    bool m_passDue = false;
    // A hold ended while its cards were still to land.
    bool m_awaitingLandings = false;
    std::deque<Card *> m_pending;
    bool m_landingInTurn = false;
    std::set<Card *> m_turnedUpByChain;
};
