#include "accounts/StatsManager.h"

#include "accounts/WebService.h"
#include "controllers/Config.h"
#include "library/display/BackgroundDisplay.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {
// One play as the service writes it: moves, time and score.
struct Play
{
    int moves = 0;
    int time = 0;
    int score = 0;
};

// One `game` element of the statistics answer, read and checked before anything is applied.
struct GameAnswer
{
    QString nameCode;
    bool replacesPlays = false;
    QString wins;
    QString losses;
    QList<Play> winPlays;
    QList<Play> lossPlays;
    bool isFavourite = false;
};

// The catalogue's codes in catalogue order: the only games the sync visits.
QStringList catalogueCodes()
{
    QStringList codes;
    for (int i = 0; i < Config::numberOfGames(); ++i)
        codes << Config::text(Config::gameAt(i), Config::NAME_CODE);
    return codes;
}

QString playText(const PlayRecord &record)
{
    return QStringLiteral("%1,%2,%3").arg(record.moves).arg(record.time).arg(record.score);
}

// Decimal digits, a whole number without a sign, as the service writes its numbers.
const QRegularExpression &unsignedNumber()
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
    return number;
}

// "moves,time,score" pieces joined by "|"; false when any piece is not three whole numbers.
bool readPlays(const QString &text, QList<Play> &plays)
{
    const QRegularExpression &number = unsignedNumber();
    if (text.isEmpty())
        return true;
    for (const QString &piece : text.split(QLatin1Char('|'))) {
        const QStringList parts = piece.split(QLatin1Char(','));
        if (parts.size() != 3)
            return false;
        for (const QString &part : parts) {
            if (!number.match(part).hasMatch())
                return false;
        }
        plays << Play{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
    }
    return true;
}

// The `game` elements in document order; false when the answer is not one the service writes.
bool readStatsAnswer(const QByteArray &body, QList<GameAnswer> &games)
{
    QDomDocument document;
    if (!document.setContent(body))
        return false;
    for (QDomElement game = document.documentElement().firstChildElement(QStringLiteral("game")); !game.isNull();
         game = game.nextSiblingElement(QStringLiteral("game"))) {
        GameAnswer answer;
        answer.nameCode = game.attribute(QStringLiteral("name"));
        if (answer.nameCode.isEmpty())
            return false;
        // The service sends wins and losses together; losses alone are read as empty.
        answer.replacesPlays = game.hasAttribute(QStringLiteral("wins"));
        answer.wins = game.attribute(QStringLiteral("wins"));
        answer.losses = game.attribute(QStringLiteral("losses"));
        if (answer.replacesPlays && (!readPlays(answer.wins, answer.winPlays) || !readPlays(answer.losses, answer.lossPlays)))
            return false;
        answer.isFavourite = game.attribute(QStringLiteral("isFavourite")) == QLatin1String("1");
        games << answer;
    }
    return true;
}

// A non-empty list from the service stands in for the plays it already had.
void replacePlays(PlayRecords &records, const QString &text, const QList<Play> &plays)
{
    if (text.isEmpty())
        return;
    records.removeIf([](const std::shared_ptr<PlayRecord> &record) {
        return record->status == PlayRecord::STATUS_ON_SERVER;
    });
    for (const Play &play : plays)
        records << std::make_shared<PlayRecord>(play.moves, play.time, play.score, PlayRecord::STATUS_ON_SERVER);
}
} // namespace

StatsManager::StatsManager(std::shared_ptr<SharedObject> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_uploader(new WebService(this)), m_downloader(new WebService(this))
{
    connect(m_uploader, &WebService::answered, this, &StatsManager::onUploadAnswered);
    connect(m_uploader, &WebService::failed, this, &StatsManager::onUploadFailed);
    connect(m_downloader, &WebService::answered, this, &StatsManager::onDownloadAnswered);
    connect(m_downloader, &WebService::failed, this, &StatsManager::onDownloadFailed);
}

void StatsManager::checkStatsStart()
{
    if (!isNamed(currentPlayer))
        return;
    for (const QString &code : catalogueCodes()) {
        const std::shared_ptr<GameRecord> record = currentPlayer->gameData.value(code);
        if (!record)
            continue;
        // No game is on the table at a set-up: every play left in progress, by
        // this run or an earlier one, counts as a loss.
        for (const std::shared_ptr<PlayRecord> &play : std::as_const(record->stats->lossesData)) {
            if (play->status == PlayRecord::STATUS_IN_PROGRESS)
                play->status = PlayRecord::STATUS_NOT_UPLOADED;
        }
        // Plays being sent when the program ended may never have reached the service: send them again.
        for (const PlayRecords *plays : {&record->stats->winsData, &record->stats->lossesData}) {
            for (const std::shared_ptr<PlayRecord> &play : *plays) {
                if (play->status == PlayRecord::STATUS_UPLOADING && !m_upload.records.contains(play))
                    play->status = PlayRecord::STATUS_NOT_UPLOADED;
            }
        }
    }
    playsChanged();
    m_tryToDownloadStats = true;
    uploadStats();
}

void StatsManager::shouldStatsBeUploaded()
{
    if (!isNamed(currentPlayer))
        return;
    if (!m_lastSyncTime || TimerService::instance().now() - *m_lastSyncTime > UPLOAD_INTERVAL)
        uploadStats();
}

QString StatsManager::takeUpload(const PlayerRecord &player, Upload &upload)
{
    QStringList entries;
    for (const QString &code : catalogueCodes()) {
        const std::shared_ptr<GameRecord> record = player.gameData.value(code);
        if (!record)
            continue;
        QStringList fields;
        int count = 0;
        for (const PlayRecords *plays : {&record->stats->winsData, &record->stats->lossesData}) {
            QStringList taken;
            for (const std::shared_ptr<PlayRecord> &play : *plays) {
                if (play->status != PlayRecord::STATUS_NOT_UPLOADED)
                    continue;
                play->status = PlayRecord::STATUS_UPLOADING;
                upload.records << play;
                taken << playText(*play);
                ++count;
            }
            fields << taken.join(QLatin1Char('|'));
        }
        if (fields[0].isEmpty() && fields[1].isEmpty() && !record->isFavouriteChanged)
            continue;
        upload.favourites << std::pair(record, record->isFavourite);
        entries << QStringList{code, QString::number(count), fields[0], fields[1],
                               WebService::optionFlag(record->isFavourite)}
                       .join(QLatin1Char('-'));
    }
    return entries.join(QLatin1Char('_'));
}

void StatsManager::uploadStats()
{
    if (m_loadingStats || !isNamed(currentPlayer))
        return;
    emit showLoader();
    m_lastSyncTime = TimerService::instance().now();

    Upload upload{currentPlayer, {}, {}};
    const QString games = takeUpload(*currentPlayer, upload);
    if (!games.isEmpty()) {
        playsChanged();
        m_loadingStats = true;
        m_upload = std::move(upload);
        m_uploader->send(UPLOAD_SCRIPT, {{QStringLiteral("username"), m_upload.player->name},
                                         {QStringLiteral("games"), games}});
    } else if (m_tryToDownloadStats) {
        m_tryToDownloadStats = false;
        download(currentPlayer);
    } else {
        playStatsUpdatedSound(*currentPlayer);
        emit hideLoader();
    }
}

void StatsManager::endUpload(bool answered)
{
    const Upload upload = std::exchange(m_upload, Upload());
    playStatsUpdatedSound(*upload.player);
    emit hideLoader();
    m_loadingStats = false;
    const QString &sentStatus = answered ? PlayRecord::STATUS_ON_SERVER : PlayRecord::STATUS_NOT_UPLOADED;
    for (const std::shared_ptr<PlayRecord> &record : std::as_const(upload.records)) {
        if (record->status == PlayRecord::STATUS_UPLOADING)
            record->status = sentStatus;
    }
    // A favourite changed again while the upload ran goes with the next one;
    // after a failure every changed favourite goes again.
    for (const auto &[record, sentFavourite] : upload.favourites) {
        if (answered && record->isFavourite == sentFavourite)
            record->isFavouriteChanged = false;
    }
    playsChanged();
}

void StatsManager::onUploadAnswered()
{
    endUpload(true);
    if (m_tryToDownloadStats) {
        m_tryToDownloadStats = false;
        if (isNamed(currentPlayer))
            download(currentPlayer);
    }
}

void StatsManager::onUploadFailed()
{
    // What was being sent goes again with the next upload.
    endUpload(false);
    m_tryToDownloadStats = false;
}

QString StatsManager::downloadRequestText(const PlayerRecord &player)
{
    QStringList entries;
    for (const QString &code : catalogueCodes()) {
        const std::shared_ptr<GameRecord> record = player.gameData.value(code);
        if (!record)
            continue;
        const qsizetype plays = record->stats->winsData.size() + record->stats->lossesData.size();
        if (plays > 0)
            entries << code + QLatin1Char('-') + QString::number(plays);
    }
    return entries.join(QLatin1Char('_'));
}

void StatsManager::download(std::shared_ptr<PlayerRecord> player)
{
    emit showLoader();
    m_loadingStats = true;
    m_downloadPlayer = std::move(player);
    m_downloader->send(DOWNLOAD_SCRIPT, {{QStringLiteral("username"), m_downloadPlayer->name},
                                         {QStringLiteral("games"), downloadRequestText(*m_downloadPlayer)}});
}

void StatsManager::onDownloadAnswered(const QByteArray &body)
{
    const std::shared_ptr<PlayerRecord> player = std::exchange(m_downloadPlayer, nullptr);
    emit hideLoader();
    m_loadingStats = false;
    // An answer that is not the service's statistics fails this sync quietly.
    QList<GameAnswer> games;
    if (!player || !readStatsAnswer(body, games))
        return;
    for (const GameAnswer &game : std::as_const(games)) {
        std::shared_ptr<GameRecord> &record = player->gameData[game.nameCode];
        if (!record)
            record = std::make_shared<GameRecord>();
        if (game.replacesPlays) {
            replacePlays(record->stats->winsData, game.wins, game.winPlays);
            replacePlays(record->stats->lossesData, game.losses, game.lossPlays);
        }
        record->isFavourite = game.isFavourite;
    }
    playsChanged();
    requestPreferences(player);
}

void StatsManager::onDownloadFailed()
{
    m_downloadPlayer = nullptr;
    emit hideLoader();
    m_loadingStats = false;
}

void StatsManager::requestPreferences(std::shared_ptr<PlayerRecord> player)
{
    // A client of its own each time: a later upload may run meanwhile.
    auto *client = new WebService(this);
    ++m_preferencesRunning;
    const auto ended = [this, client] {
        --m_preferencesRunning;
        client->deleteLater();
    };
    connect(client, &WebService::answered, this, [this, ended, player](const QByteArray &body) {
        ended();
        onPreferencesAnswered(*player, body);
    });
    connect(client, &WebService::failed, this, ended);
    client->send(PREFERENCES_SCRIPT, {{QStringLiteral("username"), player->name}});
}

void StatsManager::onPreferencesAnswered(PlayerRecord &player, const QByteArray &body)
{
    // Only the preferences document itself is applied: a portal page, an empty
    // document or a bare word is a failed request and changes nothing.
    static const char *const FIELDS[] = {"receiveGameUpdates", "receiveNewsletter", "showAnimations",
                                         "enableAutoComplete", "playSounds", "showPlaceholderNumbers",
                                         "cardMoveSpeed", "background"};
    QDomDocument document;
    if (!document.setContent(body))
        return;
    const QDomElement root = document.documentElement();
    for (const char *field : FIELDS) {
        if (root.firstChildElement(QLatin1String(field)).isNull())
            return;
    }
    const auto text = [&root](const char *name) { return root.firstChildElement(QLatin1String(name)).text(); };
    const auto isOn = [&text](const char *name) { return text(name) == QLatin1String("1"); };

    PlayerOptions &options = *player.options;
    options.receiveGameUpdates = text("receiveGameUpdates") == QLatin1String("t");
    options.receiveNewsletter = text("receiveNewsletter") == QLatin1String("t");
    // The service's game settings replace the device's only once, for a record made at this login.
    if (player.newPlayer) {
        options.showAnimations = isOn("showAnimations");
        options.autoComplete = isOn("enableAutoComplete");
        options.playSounds = isOn("playSounds");
        options.showPlaceholderNumbers = isOn("showPlaceholderNumbers");
        // A speed or theme this program does not have keeps the one on the device.
        const QString speedText = text("cardMoveSpeed");
        const int speed = speedText.toInt();
        if (unsignedNumber().match(speedText).hasMatch() && speed >= PlayerOptions::SLOWEST_CARD_MOVE_SPEED
            && speed <= PlayerOptions::FASTEST_CARD_MOVE_SPEED)
            options.cardMoveSpeed = speed;
        const QString background = text("background");
        if (BackgroundDisplay::themes().contains(background))
            options.background = background;
        player.newPlayer = false;
    }
    if (m_store)
        m_store->changed();
    emit updateStats();
}

void StatsManager::playStatsUpdatedSound(const PlayerRecord &player) const
{
    if (player.options->playSounds)
        SoundPlayer::instance().play(STATS_UPDATED_SOUND);
}

void StatsManager::playsChanged() const
{
    // A status that changed is written at once: a play the service already
    // holds must not come back as one still to send.
    if (m_store)
        m_store->flush();
}
