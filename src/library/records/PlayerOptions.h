#pragma once

#include <QString>

#include <memory>

// A player's settings and the game list's saved state, with the values a new record gets.
class PlayerOptions
{
public:
    static constexpr int SLOWEST_CARD_MOVE_SPEED = 4;
    static constexpr int FASTEST_CARD_MOVE_SPEED = 20;

    PlayerOptions() = default;
    PlayerOptions &operator=(const PlayerOptions &) = delete;

    // Settings of their own with the same values, as a snapshot of the store holds them.
    std::shared_ptr<PlayerOptions> copy() const { return std::shared_ptr<PlayerOptions>(new PlayerOptions(*this)); }

    bool autoComplete = true;
    bool showAnimations = true;
    bool playSounds = true;
    bool showPlaceholderNumbers = true;
    int cardMoveSpeed = 10;
    QString background = QStringLiteral("felt");
    bool receiveGameUpdates = true;
    bool receiveNewsletter = true;
    // Empty only in a record of an older version, which gets its defaults at set-up.
    QString selectedFilterMain = QStringLiteral("ALL");
    QString selectedFilterSub;
    // Copied from the game list's sort when the record is made; the list starts
    // each run on these. Empty in a record of an older version.
    QString sortColumn = QStringLiteral("sortName");
    bool sortAscending = true;

private:
    // Every field; only copy() copies.
    PlayerOptions(const PlayerOptions &) = default;
};
