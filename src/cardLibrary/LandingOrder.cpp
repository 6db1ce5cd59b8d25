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
    return Card::NUMBER_OF_CARDS_MOVING() > 0 || landingsPending();
}

void LandingOrder::afterHold()
{
    if (holdsAutomaticMoves())
        return;
    if (cardsStillToLand()) {
        m_awaitingLandings = true;
        return;
    }
    if (std::exchange(m_passDue, false))
        m_engine.m_foundationMoves->pass(false);
}

void LandingOrder::runEnded(bool sendHome)
{
    if (sendHome)
        m_passDue = true;
    afterHold();
}

void LandingOrder::lastLanded()
{
    if (std::exchange(m_awaitingLandings, false))
        afterHold();
}

bool LandingOrder::landsNow(Card *card)
{
    if (m_engine.showAnimations || m_engine.m_actionDepth == 0)
        return true;
    m_pending.push_back(card);
    return false;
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
    return card && (card->moving() || std::find(m_pending.begin(), m_pending.end(), card) != m_pending.end());
}
