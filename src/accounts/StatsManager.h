#pragma once

#include "library/records/PlayerRecord.h"
#include "library/records/SharedObject.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class WebService;

// Keeps a named player's plays, favourites and game preferences in step with
// the account web service: it uploads the finished plays that the service has
// not had and the favourites that changed, downloads the plays and favourites
// that the service holds, then the account's preferences. It reports its
// progress by events and plays one sound; it never syncs the guest.
//
// Every answer is applied to the player its request was sent for, whoever is
// current by then, and nothing of a failed or unreadable answer is applied:
// records it had marked as being sent go back to be sent again. It shows no
// message: an answer that is not the service's fails that sync quietly, and
// the next sync goes on as usual. Every change of a play's status is written
// to the store at once.
class StatsManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString STATS_UPDATED_SOUND = QStringLiteral("StatsUpdatedSound");
    static inline const QString UPLOAD_SCRIPT = QStringLiteral("uploadStatsAndFavourites.php");
    static inline const QString DOWNLOAD_SCRIPT = QStringLiteral("getStatsAndFavourites.php");
    static inline const QString PREFERENCES_SCRIPT = QStringLiteral("getUserPreferences.php");
    // The upload on a return to the main menu waits this long after the last attempt.
    static constexpr qint64 UPLOAD_INTERVAL = 30 * 60 * 1000;

    // The store is told of every change to the records.
    explicit StatsManager(std::shared_ptr<SharedObject> store = {}, QObject *parent = nullptr);

    // The shell's current player: named, the guest or none.
    std::shared_ptr<PlayerRecord> currentPlayer;

    // The full sync at the set-up of a named player: the play of each game
    // left in progress becomes a loss, then upload, download and preferences.
    void checkStatsStart();
    // The upload on a return to the main menu, at most once in UPLOAD_INTERVAL.
    void shouldStatsBeUploaded();
    // An upload now; nothing while an upload or a download runs.
    void uploadStats();

    bool loadingStats() const { return m_loadingStats; }
    // An upload, a download or a preferences request runs.
    bool requestRunning() const { return m_loadingStats || m_preferencesRunning > 0; }
    bool tryToDownloadStats() const { return m_tryToDownloadStats; }
    // When the last upload attempt began, on the timer service's clock.
    std::optional<qint64> lastSyncTime() const { return m_lastSyncTime; }

    // The download request: each catalogue game with plays on the device, with their count.
    static QString downloadRequestText(const PlayerRecord &player);

signals:
    void showLoader();
    void hideLoader();
    // The preferences of the service have been applied.
    void updateStats();

private:
    // What an upload sent: the records it marked, each game's favourite flag as sent.
    struct Upload
    {
        std::shared_ptr<PlayerRecord> player;
        PlayRecords records;
        QList<std::pair<std::shared_ptr<GameRecord>, bool>> favourites;
    };

    static bool isNamed(const std::shared_ptr<PlayerRecord> &player) { return player && !player->isGuest(); }
    // The upload text; marks the records it takes as being sent.
    static QString takeUpload(const PlayerRecord &player, Upload &upload);

    // The end of an upload: the sent records are on the service, or to be sent again.
    void endUpload(bool answered);
    void onUploadAnswered();
    void onUploadFailed();
    void download(std::shared_ptr<PlayerRecord> player);
    void onDownloadAnswered(const QByteArray &body);
    void onDownloadFailed();
    void requestPreferences(std::shared_ptr<PlayerRecord> player);
    void onPreferencesAnswered(PlayerRecord &player, const QByteArray &body);
    void playStatsUpdatedSound(const PlayerRecord &player) const;
    void playsChanged() const;

    std::shared_ptr<SharedObject> m_store;
    WebService *m_uploader;
    WebService *m_downloader;
    bool m_loadingStats = false;
    bool m_tryToDownloadStats = false;
    std::optional<qint64> m_lastSyncTime;
    Upload m_upload;
    std::shared_ptr<PlayerRecord> m_downloadPlayer;
    int m_preferencesRunning = 0;
};
