#pragma once

#include <QPointer>

#include <deque>

class Card;
class CardEngine;

// When the table handles a card's landing, and when automatic moves may act,
// so that play with animations and play without come to the same table.
//
// Without animations a card lands inside the call that placed it; its landing
// is handled once the whole action's own work is done, after the cards placed
// before it. With animations a short flight ends sooner than a long one; its
// landing too is handled after those of the cards that set off before it, so
// the landings come in the same order either way. Automatic moves are held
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

    // An animated move begins, or ends short of a landing.
    void setsOff(Card *card);
    void stopsShort(Card *card);
    // A card's move or flip has ended, before the rules' handler of it runs.
    void stopBegins(Card *card);
    // The engine's handler of that end: the landing is handled now or in turn.
    void stopped(Card *card);
    // After the rules' handler: a landing it kept to itself waits for nothing.
    void stopHandled(Card *card);
    // Without animations, at the end of an action: its landings, in turn.
    void landInTurn();
    bool landingInTurn() const { return m_landingInTurn; }
    bool landingsPending() const { return !m_pending.empty(); }
    // On its way, or placed and not yet handled as landed. A flip alone does
    // not count: the card shows its new side from the flip's start.
    bool inFlight(const Card *card) const;
    bool cardsStillToLand() const;
    // The last card has landed, and `wantsPass` when its landing asks for a
    // pass: what waited for it goes now.
    void lastLanded(bool wantsPass);

private:
    struct Flight
    {
        QPointer<Card> card;
        // Its move has ended and the rules' handler of it runs; then it is handed on.
        bool ending = false;
        bool landed = false;
    };

    void afterHold();
    void landFlightsInTurn();
    std::deque<Flight>::iterator flightOf(const Card *card);

    CardEngine &m_engine;
    int m_holds = 0;
    bool m_passDue = false;
    // A hold ended while its cards were still to land.
    bool m_awaitingLandings = false;
    std::deque<Card *> m_pending;
    bool m_landingInTurn = false;
    // With animations: the cards that set off, in order, until their landing is handled.
    std::deque<Flight> m_flights;
    bool m_landingFlights = false;
};
