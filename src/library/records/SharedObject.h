#pragma once

#include "library/records/PlayerRecord.h"

#include <QList>
#include <QString>

#include <memory>

using PlayerRecords = QList<std::shared_ptr<PlayerRecord>>;

// The handle of the local store: one object graph under a name, with the keys
// players, currentPlayer and logMeInAutomatically. A named current player is
// the very record that stands in players.
//
// This base keeps the graph in memory only; LocalStore keeps it on the device.
// Whoever writes into the graph (a key, or a record in place) calls changed(),
// so that a store on the device writes it soon.
class SharedObject
{
public:
    static inline const QString STORE_NAME = QStringLiteral("Quorbel-velmora");

    explicit SharedObject(const QString &name = STORE_NAME) : m_name(name) {}
    virtual ~SharedObject() = default;
    SharedObject(const SharedObject &) = delete;
    SharedObject &operator=(const SharedObject &) = delete;

    QString name() const { return m_name; }

    // A store without the players key is new.
    bool hasPlayers() const { return m_hasPlayers; }
    // The named players in the order of their first login here; empty while the key is absent.
    const PlayerRecords &players() const { return m_players; }
    void setPlayers(const PlayerRecords &players);
    // Appends to players (writing the key when the store is new).
    void addPlayer(std::shared_ptr<PlayerRecord> player);

    std::shared_ptr<PlayerRecord> currentPlayer() const { return m_currentPlayer; }
    void setCurrentPlayer(std::shared_ptr<PlayerRecord> player);

    bool hasLogMeInAutomatically() const { return m_hasLogMeInAutomatically; }
    bool logMeInAutomatically() const { return m_logMeInAutomatically; }
    void setLogMeInAutomatically(bool logIn);

    // Something in the graph was written.
    virtual void changed() {}
    // Writes the graph to the device now; false when it is not kept there.
    virtual bool flush() { return false; }

private:
    QString m_name;
    bool m_hasPlayers = false;
    PlayerRecords m_players;
    std::shared_ptr<PlayerRecord> m_currentPlayer;
    bool m_hasLogMeInAutomatically = false;
    bool m_logMeInAutomatically = false;
};
