/*
 * Converts the player store to one compact JSON document and back. Writing walks the players with
 * their options, games and plays through nested helpers. Reading checks the syntax and the format
 * number first, then passes each player to a Reader, which drops what it cannot read and tallies
 * the losses. The outcome tells the caller whether the text was refused, read whole or read with
 * losses. Every refusal returns before the store is changed, so the caller still has what it held.
 */
#include "store/StoreDocument.h"

#include "controllers/Config.h"
#include "library/records/SharedObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDomElement>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// Used by both write() and read(). Changing one of these texts would make the values in existing
// files look absent.
const QString FORMAT = QStringLiteral("format");
const QString PLAYERS = QStringLiteral("players");
const QString CURRENT_PLAYER = QStringLiteral("currentPlayer");
const QString CURRENT_PLAYER_INDEX = QStringLiteral("currentPlayerIndex");
const QString LOG_ME_IN_AUTOMATICALLY = QStringLiteral("logMeInAutomatically");

QJsonArray playsToJson(const PlayRecords &plays)
{
    QJsonArray array;
    for (const std::shared_ptr<PlayRecord> &play : plays) {
        array.append(QJsonObject{{QStringLiteral("moves"), play->moves},
                                 {QStringLiteral("time"), play->time},
                                 {QStringLiteral("score"), play->score},
                                 {QStringLiteral("status"), play->status}});
    }
    return array;
}

QJsonObject optionsToJson(const PlayerOptions &options)
{
    return {{QStringLiteral("autoComplete"), options.autoComplete},
            {QStringLiteral("showAnimations"), options.showAnimations},
            {QStringLiteral("playSounds"), options.playSounds},
            {QStringLiteral("showPlaceholderNumbers"), options.showPlaceholderNumbers},
            {QStringLiteral("cardMoveSpeed"), options.cardMoveSpeed},
            {QStringLiteral("background"), options.background},
            {QStringLiteral("receiveGameUpdates"), options.receiveGameUpdates},
            {QStringLiteral("receiveNewsletter"), options.receiveNewsletter},
            {QStringLiteral("selectedFilterMain"), options.selectedFilterMain},
            {QStringLiteral("selectedFilterSub"), options.selectedFilterSub},
            {QStringLiteral("sortColumn"), options.sortColumn},
            {QStringLiteral("sortAscending"), options.sortAscending}};
}

// Every stats, options and record pointer reached from the player must be set, as they are
// followed without a check. The password goes out exactly as the record holds it.
QJsonObject playerToJson(const PlayerRecord &player)
{
    QJsonObject games;
    for (auto game = player.gameData.cbegin(); game != player.gameData.cend(); ++game) {
        const GameRecord &record = *game.value();
        games.insert(game.key(),
                     QJsonObject{{QStringLiteral("stats"),
                                  QJsonObject{{QStringLiteral("winsData"), playsToJson(record.stats->winsData)},
                                              {QStringLiteral("lossesData"), playsToJson(record.stats->lossesData)}}},
                                 {QStringLiteral("isFavourite"), record.isFavourite},
                                 {QStringLiteral("isFavouriteChanged"), record.isFavouriteChanged}});
    }
    return {{QStringLiteral("name"), player.name},
            {QStringLiteral("password"), player.password},
            {QStringLiteral("newPlayer"), player.newPlayer},
            {QStringLiteral("options"), optionsToJson(*player.options)},
            {QStringLiteral("gameData"), games}};
}

// Reads one document. A value that cannot be read drops the smallest part
// that holds it, or only itself where it has a default, and notes that part
// in plain words for the player.
class Reader
{
public:
    // Each dropped part once, with how often it was dropped.
    QList<std::pair<QString, int>> dropped;
    // A part dropped three times becomes one line, such as: a won play of Golf of the player "ann"
    // (3 times).
    QStringList droppedParts() const
    {
        QStringList parts;
        for (const auto &[part, times] : dropped)
            parts << (times == 1 ? part : QStringLiteral("%1 (%2 times)").arg(part).arg(times));
        return parts;
    }

    // `place` says where the record stands, for a player that has no readable name.
    std::shared_ptr<PlayerRecord> player(const QJsonValue &value, const QString &place)
    {
        // Without an object there is nothing to keep, so the whole player goes. The null result
        // tells the caller to leave a gap.
        if (!value.isObject()) {
            drop(QStringLiteral("a player that could not be read (%1)").arg(place));
            return nullptr;
        }
        const QJsonObject object = value.toObject();
        auto player = std::make_shared<PlayerRecord>();
        // Only a name of the wrong kind drops the player. An absent name passes, and the record
        // keeps the name it was created with.
        if (!field(object, QStringLiteral("name"), player->name)) {
            drop(QStringLiteral("a player whose name could not be read (%1)").arg(place));
            return nullptr;
        }
        // Built as soon as the name is known, because every later message about this player
        // carries it.
        const QString who = player->isGuest() ? QStringLiteral("the guest")
                                               : QStringLiteral("the player \"%1\"").arg(player->name);
        // A failed read leaves the field as it was, so it is cleared to make sure that the record
        // holds no password. The player and the games are kept.
        if (!field(object, QStringLiteral("password"), player->password)) {
            player->password.clear();
            drop(QStringLiteral("the saved password of %1 (a login with the service saves it again)").arg(who));
        }
        if (!field(object, QStringLiteral("newPlayer"), player->newPlayer))
            drop(QStringLiteral("whether %1 is new on this device").arg(who));
        if (object.contains(QStringLiteral("options")))
            options(object.value(QStringLiteral("options")), who, *player->options);
        else
            markOlderOptions(*player->options);
        if (object.contains(QStringLiteral("gameData")))
            gameData(object.value(QStringLiteral("gameData")), who, player->gameData);
        return player;
    }

    // Equal texts count as the same part, so the wording decides what is tallied together. The
    // list keeps the order in which parts were first dropped.
    void drop(const QString &part)
    {
        for (auto &[known, times] : dropped) {
            if (known == part) {
                ++times;
                return;
            }
        }
        dropped << std::pair(part, 1);
    }

    // Reads a text, a flag or a whole number; an absent key leaves `into` as
    // it is, and a value of another kind too, with false.
    template<typename T>
    static bool field(const QJsonObject &object, const QString &key, T &into)
    {
        // Absent counts as success, so files that lack a newer key are read without a reported
        // loss and the default stays.
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if constexpr (std::is_same_v<T, QString>) {
            if (!value.isString())
                return false;
            into = value.toString();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.isBool())
                return false;
            into = value.toBool();
        } else {
            // The branch for int. Another type would need a branch of its own, since this one
            // assigns an int.
            const std::optional<int> whole = wholeNumber(value);
            if (!whole)
                return false;
            into = *whole;
        }
        return true;
    }

    static std::optional<int> wholeNumber(const QJsonValue &value)
    {
        // JSON has one kind of number, held here as a double, so whole numbers have to be told
        // apart by value.
        if (!value.isDouble())
            return std::nullopt;
        const double number = value.toDouble();
        // 3.0 passes as 3, while 2.5 fails the floor test and 3000000000 is beyond the range of
        // int. The range must be tested before the cast, because converting a double that does not
        // fit is undefined.
        if (std::floor(number) != number || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(number);
    }

private:
    // For messages only. A code the configuration does not know is shown as it stands, and its
    // record is still kept under that code.
    static QString gameName(const QString &nameCode)
    {
        const QDomElement game = Config::gameByCode(nameCode);
        return game.isNull() ? nameCode : Config::fullName(game);
    }

    // The two options that say a record was written before the list saved its filter and sort.
    static void markOlderOptions(PlayerOptions &options)
    {
        options.selectedFilterMain.clear();
        options.sortColumn.clear();
    }

    void options(const QJsonValue &value, const QString &who, PlayerOptions &options)
    {
        // The other options keep the defaults of a new record. The two markers are cleared as they
        // are for a record with no options at all.
        if (!value.isObject()) {
            markOlderOptions(options);
            return drop(QStringLiteral("the settings of %1 (the usual ones are used)").arg(who));
        }
        const QJsonObject object = value.toObject();
        // Absent and unreadable differ here: an absent key ends as an empty text, while a value of
        // the wrong kind keeps the default and is reported. This must come before the settings are
        // read, or it could not tell the two apart by the key alone and still let a good value
        // replace the text.
        if (!object.contains(QStringLiteral("selectedFilterMain")))
            options.selectedFilterMain.clear();
        if (!object.contains(QStringLiteral("sortColumn")))
            options.sortColumn.clear();
        // The type of `into` selects the kind that field() accepts, so changing the type of an
        // option also changes which stored values are readable. Each setting fails on its own and
        // the others are still read.
        const auto setting = [&](const char *key, auto &into) {
            if (!field(object, QLatin1String(key), into))
                drop(QStringLiteral("the setting %1 of %2").arg(QLatin1String(key), who));
        };
        setting("autoComplete", options.autoComplete);
        setting("showAnimations", options.showAnimations);
        setting("playSounds", options.playSounds);
        setting("showPlaceholderNumbers", options.showPlaceholderNumbers);
        setting("cardMoveSpeed", options.cardMoveSpeed);
        setting("background", options.background);
        setting("receiveGameUpdates", options.receiveGameUpdates);
        setting("receiveNewsletter", options.receiveNewsletter);
        setting("selectedFilterMain", options.selectedFilterMain);
        setting("selectedFilterSub", options.selectedFilterSub);
        setting("sortColumn", options.sortColumn);
        setting("sortAscending", options.sortAscending);
    }

    void gameData(const QJsonValue &value, const QString &who, GameData &games)
    {
        if (!value.isObject())
            return drop(QStringLiteral("every game record of %1").arg(who));
        const QJsonObject object = value.toObject();
        // One bad game does not affect the next. Within a game, the favourite flags and the two
        // lists of plays are also read separately, so losing one leaves the others.
        for (auto game = object.constBegin(); game != object.constEnd(); ++game) {
            const QString name = gameName(game.key());
            if (!game.value().isObject()) {
                drop(QStringLiteral("the record of %1 of %2").arg(name, who));
                continue;
            }
            const QJsonObject entry = game.value().toObject();
            auto record = std::make_shared<GameRecord>();
            // The second flag is read only when the first was readable. Either failure is reported
            // once for the pair, and the plays are still read.
            if (!field(entry, QStringLiteral("isFavourite"), record->isFavourite)
                || !field(entry, QStringLiteral("isFavouriteChanged"), record->isFavouriteChanged))
                drop(QStringLiteral("whether %1 is a favourite of %2").arg(name, who));
            // A game without stats is no loss: it may have been stored only for its favourite
            // flag, and its lists stay as created.
            if (entry.contains(QStringLiteral("stats"))) {
                const QJsonValue stats = entry.value(QStringLiteral("stats"));
                if (stats.isObject()) {
                    const QString plays = QStringLiteral("%1 of %2").arg(name, who);
                    this->plays(stats.toObject(), QStringLiteral("winsData"), QStringLiteral("won"), plays,
                                record->stats->winsData);
                    this->plays(stats.toObject(), QStringLiteral("lossesData"), QStringLiteral("lost"), plays,
                                record->stats->lossesData);
                } else {
                    drop(QStringLiteral("every play of %1 of %2").arg(name, who));
                }
            }
            // Added even when its flags or plays were dropped, so that whatever could be read
            // survives. The key is the code from the file, not the name shown in messages.
            games.insert(game.key(), record);
        }
    }

    // `whose` names the game and the player: Golf of the player "ann".
    void plays(const QJsonObject &stats, const QString &key, const QString &kind, const QString &whose,
               PlayRecords &plays)
    {
        // An absent list is taken as no plays and is not reported; a value that is not a list
        // loses all plays of this kind.
        if (!stats.contains(key))
            return;
        const QJsonValue value = stats.value(key);
        if (!value.isArray())
            return drop(QStringLiteral("every %1 play of %2").arg(kind, whose));
        // Each bad play is dropped alone and the order of the rest is kept. With plays good, bad,
        // good, bad, two are appended and the message is tallied twice.
        for (const QJsonValue &entry : value.toArray()) {
            if (std::shared_ptr<PlayRecord> play = this->play(entry))
                plays.append(play);
            else
                drop(QStringLiteral("a %1 play of %2").arg(kind, whose));
        }
    }

    // Stricter than the settings: one field of the wrong kind gives null and loses the whole play,
    // since a play with a made-up score or time would distort the statistics. An absent field
    // still keeps its default.
    static std::shared_ptr<PlayRecord> play(const QJsonValue &entry)
    {
        if (!entry.isObject())
            return nullptr;
        const QJsonObject object = entry.toObject();
        auto play = std::make_shared<PlayRecord>();
        if (!field(object, QStringLiteral("moves"), play->moves) || !field(object, QStringLiteral("time"), play->time)
            || !field(object, QStringLiteral("score"), play->score)
            || !field(object, QStringLiteral("status"), play->status))
            return nullptr;
        // "u" means the program ended while the upload ran: send it again.
        if (play->status == PlayRecord::STATUS_UPLOADING)
            play->status = PlayRecord::STATUS_NOT_UPLOADED;
        else if (play->status != PlayRecord::STATUS_IN_PROGRESS && play->status != PlayRecord::STATUS_NOT_UPLOADED
                 && play->status != PlayRecord::STATUS_ON_SERVER)
            return nullptr;
        return play;
    }
};

// Lets each refusal in read() set the message and return in one statement. The caller may pass
// null for the error.
StoreDocument::Result unreadable(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return StoreDocument::Result::Unreadable;
}

} // namespace

// The current player is written as an index when the list holds that very record, and in full
// otherwise. read() looks for the two keys in the same order.
QByteArray StoreDocument::write(const SharedObject &store)
{
    QJsonObject document{{FORMAT, FORMAT_VERSION}};
    const std::shared_ptr<PlayerRecord> current = store.currentPlayer();
    if (store.hasPlayers()) {
        QJsonArray players;
        for (const std::shared_ptr<PlayerRecord> &player : store.players())
            players.append(playerToJson(*player));
        document.insert(PLAYERS, players);
    }
    if (current) {
        // Compares pointers, not contents: a separate copy of a listed player gives -1 and is
        // written out in full. With no list to search, the result is also -1.
        const qsizetype index = store.players().indexOf(current);
        if (index >= 0)
            document.insert(CURRENT_PLAYER_INDEX, int(index));
        else
            document.insert(CURRENT_PLAYER, playerToJson(*current));
    }
    // The key is left out when no choice was made, so that read() can leave the store without one
    // instead of setting false.
    if (store.hasLogMeInAutomatically())
        document.insert(LOG_ME_IN_AUTOMATICALLY, store.logMeInAutomatically());
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

StoreDocument::Result StoreDocument::read(const QByteArray &text, SharedObject &store, QString *error,
                                          QStringList *dropped)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return unreadable(error, QStringLiteral("not a JSON document: ") + parseError.errorString());
    if (!json.isObject())
        return unreadable(error, QStringLiteral("not a store"));
    const QJsonObject document = json.object();
    // A missing key yields an undefined value, which is no number, so it is refused just like a
    // format of "1" or 1.5.
    const std::optional<int> format = Reader::wholeNumber(document.value(FORMAT));
    if (!format || *format < 1)
        return unreadable(error, QStringLiteral("no format version"));
    // Checked before anything else is read, because a newer layout could look like damage and be
    // cut down to the parts known here.
    if (*format > FORMAT_VERSION) {
        if (error)
            *error = QStringLiteral("format %1, newer than %2").arg(*format).arg(FORMAT_VERSION);
        return Result::WrittenByNewer;
    }

    Reader reader;
    // Stays empty when the key is absent, which differs from an empty list: setPlayers() is called
    // for the second but not for the first.
    std::optional<PlayerRecords> players;
    if (document.contains(PLAYERS)) {
        const QJsonValue value = document.value(PLAYERS);
        if (!value.isArray())
            return unreadable(error, QStringLiteral("players is not a list"));
        players.emplace();
        const QJsonArray array = value.toArray();
        // Dropped players leave gaps: the current player's index counts in the file.
        QList<std::shared_ptr<PlayerRecord>> byIndex;
        // If the second of three players is unreadable, byIndex holds first, null, third while
        // players holds first, third. An index of 2 then still finds the third player, where the
        // shorter list would have no such entry.
        for (qsizetype i = 0; i < array.size(); ++i) {
            std::shared_ptr<PlayerRecord> player = reader.player(array[i], QStringLiteral("number %1 of the list").arg(i + 1));
            byIndex << player;
            if (player)
                players->append(player);
        }
        if (document.contains(CURRENT_PLAYER_INDEX)) {
            const std::optional<int> index = Reader::wholeNumber(document.value(CURRENT_PLAYER_INDEX));
            // Covers the range only. An index that points at a dropped player is known but null:
            // no current player is set, and nothing more is reported because the loss of that
            // player already was.
            const bool known = index && *index >= 0 && *index < byIndex.size();
            if (known && byIndex[*index])
                store.setCurrentPlayer(byIndex[*index]);
            else if (!known)
                reader.drop(QStringLiteral("which player played last"));
        }
    } else if (document.contains(CURRENT_PLAYER_INDEX)) {
        // An index means nothing without a list, so it is reported as lost.
        reader.drop(QStringLiteral("which player played last"));
    }
    // The full record is used only when there is no index at all, even if that index turned out to
    // be useless. A record that cannot be read has already been noted by player().
    if (!document.contains(CURRENT_PLAYER_INDEX) && document.contains(CURRENT_PLAYER)) {
        if (std::shared_ptr<PlayerRecord> current = reader.player(document.value(CURRENT_PLAYER),
                                                                  QStringLiteral("the one who played last")))
            store.setCurrentPlayer(current);
    }

    // An absent key is undefined and passes silently. A JSON null is not undefined, so it is
    // reported along with texts and numbers.
    const QJsonValue logMeIn = document.value(LOG_ME_IN_AUTOMATICALLY);
    if (logMeIn.isBool())
        store.setLogMeInAutomatically(logMeIn.toBool());
    else if (!logMeIn.isUndefined())
        reader.drop(QStringLiteral("the choice to be logged in automatically"));

    if (players)
        store.setPlayers(*players);
    if (reader.dropped.isEmpty())
        return Result::Read;
    // Filled in only for a repaired store; after a full read the caller's list is left as it was.
    if (dropped)
        *dropped = reader.droppedParts();
    return Result::Repaired;
}
