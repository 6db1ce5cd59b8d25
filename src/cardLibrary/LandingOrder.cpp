/*
 * Settles when each landing reaches FoundationMoves::landed and when a delayed automatic pass may
 * run. With animations a move enters the flights through setsOff, and stopBegins, stopped and
 * stopHandled follow in that order at its end; landings are then taken from the front of the
 * queue. Without animations stopped queues the card while an action is open, and landInTurn
 * empties that queue. A wanted pass is remembered in one flag, which afterHold spends once no
 * hold, run or travelling card is left.
 */
#include "cardLibrary/LandingOrder.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardDealer.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/FoundationMoves.h"

#include <QScopedValueRollback>

#include <algorithm>

LandingOrder::Hold::~Hold()
{
    --m_order.m_holds;
    m_order.afterHold();
}

bool LandingOrder::holdsAutomaticMoves() const
{
    return m_holds > 0 || m_engine.m_dealer->runInProgress() || (m_awaitingLandings && cardsStillToLand());
}

bool LandingOrder::cardsStillToLand() const
{
    return Card::NUMBER_OF_CARDS_MOVING() > 0 || landingsPending()
           || std::any_of(m_flights.begin(), m_flights.end(), [](const Flight &f) { return !f.ending; });
}

void LandingOrder::afterHold()
{
    if (holdsAutomaticMoves())
        return;
    // A hold can end with cards still in the air; the flag keeps automatic moves held until
    // lastLanded clears it and comes back here.
    if (cardsStillToLand()) {
        m_awaitingLandings = true;
        return;
    }
    // The flag is cleared before the pass starts, so a call back into this method during the pass
    // does not start it twice.
    if (std::exchange(m_passDue, false))
        m_engine.m_foundationMoves->pass(false);
}

void LandingOrder::runEnded(bool sendHome)
{
    if (sendHome)
        m_passDue = true;
    afterHold();
}

void LandingOrder::lastLanded(bool wantsPass)
{
    if (wantsPass)
        m_passDue = true;
    if (std::exchange(m_awaitingLandings, false) || wantsPass)
        afterHold();
}

std::deque<LandingOrder::Flight>::iterator LandingOrder::flightOf(const Card *card)
{
    return std::find_if(m_flights.begin(), m_flights.end(), [card](const Flight &f) { return f.card == card; });
}

void LandingOrder::setsOff(Card *card)
{
    auto flight = flightOf(card);
    if (flight != m_flights.end() && !flight->ending)
        return; // already on its way, now aimed elsewhere
    if (flight != m_flights.end())
        m_flights.erase(flight); // sent on by the rules' handler of its landing: a flight of its own
    m_flights.push_back({card});
}

void LandingOrder::stopsShort(Card *card)
{
    if (auto flight = flightOf(card); flight != m_flights.end())
        m_flights.erase(flight);
    landFlightsInTurn(); // the landings that waited for it
}

void LandingOrder::stopped(Card *card)
{
    if (!m_engine.showAnimations) {
        if (m_engine.m_actionDepth > 0)
            m_pending.push_back(card);
        else
            m_engine.m_foundationMoves->landed(card);
        return;
    }
    auto flight = flightOf(card);
    // Without a flight, or with the card still sliding, only a flip has ended. A flight under way
    // stays queued for its real landing.
    if (flight == m_flights.end() || card->sliding()) {
        m_engine.m_foundationMoves->landed(card, true); // a flip's end
        return;
    }
    flight->ending = false;
    flight->landed = true;
    landFlightsInTurn();
}

void LandingOrder::stopBegins(Card *card)
{
    if (auto flight = flightOf(card); flight != m_flights.end() && !card->sliding())
        flight->ending = true;
}

void LandingOrder::stopHandled(Card *card)
{
    auto flight = flightOf(card);
    // stopped clears the ending mark, so a mark still set here means the rules' handler kept the
    // landing to itself; the flight is dropped to free those behind it.
    if (flight == m_flights.end() || !flight->ending)
        return;
    m_flights.erase(flight);
    landFlightsInTurn();
    if (!cardsStillToLand())
        lastLanded(false);
}

void LandingOrder::landFlightsInTurn()
{
    if (m_landingFlights)
        return; // the loop in progress takes it in turn
    QScopedValueRollback<bool> landing(m_landingFlights, true);
    while (!m_flights.empty()) {
        // A copy, because the entry is popped before landed runs, and landed can set off further
        // cards that change the queue.
        const Flight flight = m_flights.front();
        if (flight.card && (flight.card->sliding() || flight.ending))
            return; // it set off before the others: they wait for its landing
        m_flights.pop_front();
        // A card gone, or stopped without a landing (animations turned off mid-flight), is passed over.
        if (flight.card && flight.landed)
            m_engine.m_foundationMoves->landed(flight.card);
    }
}

void LandingOrder::landInTurn()
{
    if (m_landingInTurn)
        return;
    QScopedValueRollback<bool> landing(m_landingInTurn, true);
    while (!m_pending.empty()) {
        Card *card = m_pending.front();
        m_pending.pop_front();
        m_engine.m_foundationMoves->landed(card);
    }
}

bool LandingOrder::inFlight(const Card *card) const
{
    return card
           && (card->sliding() || std::find(m_pending.begin(), m_pending.end(), card) != m_pending.end()
               || std::any_of(m_flights.begin(), m_flights.end(),
                              [card](const Flight &f) { return f.card == card && !f.ending; }));
}
