#pragma once

#include "library/records/GameRecord.h"
#include "library/records/PlayerOptions.h"

#include <QMap>
#include <QString>

#include <memory>

using GameData = QMap<QString, std::shared_ptr<GameRecord>>;

// One player of the device ("" for the guest): settings and records per game.
// Every holder shares the one live object.
class PlayerRecord
{
public:
    explicit PlayerRecord(const QString &name = QString()) : name(name) {}
    PlayerRecord &operator=(const PlayerRecord &) = delete;

    // A record of its own with the same values, its settings and games too,
    // as a snapshot of the store holds it.
    std::shared_ptr<PlayerRecord> copy() const
    {
        std::shared_ptr<PlayerRecord> copied(new PlayerRecord(*this));
        copied->options = options->copy();
        for (std::shared_ptr<GameRecord> &game : copied->gameData)
            game = game->copy();
        return copied;
    }

    bool isGuest() const { return name.isEmpty(); }

    QString name;
    // Salted one-way hash of the password last typed on this device; empty for the guest.
    QString password;
    // Made at this login and the service's preferences not yet applied.
    bool newPlayer = true;
    std::shared_ptr<PlayerOptions> options = std::make_shared<PlayerOptions>();
    // nameCode → record; a game without an entry has had no move, favourite click or download.
    GameData gameData;

private:
    // Every field, the settings and games shared; only copy() copies.
    PlayerRecord(const PlayerRecord &) = default;
};
