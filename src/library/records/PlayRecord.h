#pragma once

#include <QList>
#include <QString>

#include <memory>

// One play of a game: what the game screen counts and the sync status of the
// record. Shared by the store, the game screen, the synchroniser and the
// panels, never copied.
class PlayRecord
{
public:
    static inline const QString STATUS_IN_PROGRESS = QStringLiteral("p");
    static inline const QString STATUS_NOT_UPLOADED = QStringLiteral("n");
    static inline const QString STATUS_UPLOADING = QStringLiteral("u");
    static inline const QString STATUS_ON_SERVER = QStringLiteral("d");

    PlayRecord() = default;
    PlayRecord(int moves, int time, int score, const QString &status = STATUS_IN_PROGRESS)
        : moves(moves), time(time), score(score), status(status)
    {
    }
    PlayRecord &operator=(const PlayRecord &) = delete;

    // A record of its own with the same values, as a snapshot of the store holds it.
    std::shared_ptr<PlayRecord> copy() const { return std::shared_ptr<PlayRecord>(new PlayRecord(*this)); }

    int moves = 0;
    int time = 0; // whole seconds
    int score = 0;
    QString status = STATUS_IN_PROGRESS;

    // Won or given up: every status but "p". A finished play is never resumed.
    bool isFinished() const { return status != STATUS_IN_PROGRESS; }

    // The number field named by a statistics key ("moves", "time" or "score"); 0 for any other key.
    double value(const QString &key) const;

private:
    // Every field; only copy() copies.
    PlayRecord(const PlayRecord &) = default;
};

using PlayRecords = QList<std::shared_ptr<PlayRecord>>;
