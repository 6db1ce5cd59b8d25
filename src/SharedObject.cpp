/*
 * Stores values together with a flag that they were given, so that an empty player list or a false
 * login choice still counts as set.
 */
#include "SharedObject.h"

void SharedObject::setPlayers(const PlayerRecords &players)
{
    m_hasPlayers = true;
    m_players = players;
}

void SharedObject::setLogMeInAutomatically(bool logIn)
{
    m_hasLogMeInAutomatically = true;
    m_logMeInAutomatically = logIn;
}

void SharedObject::addPlayer(std::shared_ptr<PlayerRecord> player)
{
    m_hasPlayers = true;
    m_players.append(std::move(player));
}
