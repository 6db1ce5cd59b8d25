/*
 * Setters store the value first and call the virtual changed() last, so an override sees the new
 * state.
 */
#include "library/records/SharedObject.h"

void SharedObject::setPlayers(const PlayerRecords &players)
{
    // Presence is kept apart from content: even an empty list makes hasPlayers() true.
    m_hasPlayers = true;
    m_players = players;
    changed();
}

void SharedObject::setCurrentPlayer(std::shared_ptr<PlayerRecord> player)
{
    m_currentPlayer = std::move(player);
    changed();
}

void SharedObject::setLogMeInAutomatically(bool logIn)
{
    m_hasLogMeInAutomatically = true;
    m_logMeInAutomatically = logIn;
    changed();
}

void SharedObject::addPlayer(std::shared_ptr<PlayerRecord> player)
{
    m_hasPlayers = true;
    m_players.append(std::move(player));
    changed();
}
