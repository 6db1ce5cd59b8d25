/*
 * Turns a store into compact JSON text and back. Writing goes down from the store through its
 * players, their options and games to the single plays, and Reader climbs down the same levels
 * when the text is read. Reading collects the players and the current player in local variables
 * and changes the store only after the last check has passed. A current player who is in the list
 * is saved as a position, so that after reading the list and the current player share one record
 * again.
 */
#include "StoreDocument.h"

#include "SharedObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// These names are part of the stored format, and write and read both use them. Renaming one would
// make documents already saved appear to lack that entry.
const QString FORMAT = QStringLiteral("format");
const QString PLAYERS = QStringLiteral("players");
const QString CURRENT_PLAYER = QStringLiteral("currentPlayer");
const QString CURRENT_PLAYER_INDEX = QStringLiteral("currentPlayerIndex");
const QString LOG_ME_IN_AUTOMATICALLY = QStringLiteral("logMeInAutomatically");

// Keeps the order of the list. The status is written as it stands, even that of an upload still
// running, since plays() settles that case on reading. The list must hold no null pointers.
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

// The options, the game records and their stats are dereferenced unchecked, so a player needs all
// of them set before it can be written, even if no game was ever played.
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

// Reads one document; the first fault it meets stops it and is kept in `error`.
class Reader
{
public:
    // Empty means that no fault was met, so each text passed to fail() must have some content.
    QString error;

    bool failed() const { return !error.isEmpty(); }

    // Missing keys leave the new record's defaults in place. After a fault the remaining fields
    // are still looked at, but the half-filled record is given up at the end. Because the fault
    // belongs to the Reader and not to one record, a Reader that has failed once returns null for
    // each later player too.
    std::shared_ptr<PlayerRecord> player(const QJsonValue &value, const QString &where)
    {
        if (!value.isObject()) {
            fail(where + QStringLiteral(" is not a record"));
            return nullptr;
        }
        const QJsonObject object = value.toObject();
        auto player = std::make_shared<PlayerRecord>();
        field(object, QStringLiteral("name"), where, player->name);
        field(object, QStringLiteral("password"), where, player->password);
        field(object, QStringLiteral("newPlayer"), where, player->newPlayer);
        // Without an options entry options() never runs, so the two marks of an older record have
        // to be set here instead.
        if (object.contains(QStringLiteral("options")))
            options(object.value(QStringLiteral("options")), where + QStringLiteral(".options"), *player->options);
        else
            markOlderOptions(*player->options);
        if (object.contains(QStringLiteral("gameData")))
            gameData(object.value(QStringLiteral("gameData")), where + QStringLiteral(".gameData"), player->gameData);
        return failed() ? nullptr : player;
    }

private:
    // Keeps the earliest fault, so later ones met while the calls unwind cannot replace the text
    // that names where the trouble began.
    void fail(const QString &what)
    {
        if (error.isEmpty())
            error = what;
    }

    // The two options that say a record was written before the list saved its filter and sort.
    static void markOlderOptions(PlayerOptions &options)
    {
        options.selectedFilterMain.clear();
        options.sortColumn.clear();
    }

    // Each option may be missing on its own and then keeps its default, except the two texts that
    // are emptied to mark an older record.
    void options(const QJsonValue &value, const QString &where, PlayerOptions &options)
    {
        if (!value.isObject())
            return fail(where + QStringLiteral(" is not a set of options"));
        const QJsonObject object = value.toObject();
        field(object, QStringLiteral("autoComplete"), where, options.autoComplete);
        field(object, QStringLiteral("showAnimations"), where, options.showAnimations);
        field(object, QStringLiteral("playSounds"), where, options.playSounds);
        field(object, QStringLiteral("showPlaceholderNumbers"), where, options.showPlaceholderNumbers);
        field(object, QStringLiteral("cardMoveSpeed"), where, options.cardMoveSpeed);
        field(object, QStringLiteral("background"), where, options.background);
        field(object, QStringLiteral("receiveGameUpdates"), where, options.receiveGameUpdates);
        field(object, QStringLiteral("receiveNewsletter"), where, options.receiveNewsletter);
        // Must be cleared explicitly: field() does not touch its target when the key is absent, so
        // the default would stay and the record would not show that it is an older one.
        if (!object.contains(QStringLiteral("selectedFilterMain")))
            options.selectedFilterMain.clear();
        field(object, QStringLiteral("selectedFilterMain"), where, options.selectedFilterMain);
        field(object, QStringLiteral("selectedFilterSub"), where, options.selectedFilterSub);
        if (!object.contains(QStringLiteral("sortColumn")))
            options.sortColumn.clear();
        field(object, QStringLiteral("sortColumn"), where, options.sortColumn);
        field(object, QStringLiteral("sortAscending"), where, options.sortAscending);
    }

    // Builds the path used in fault texts as it goes down. For a game stored under "abc" in the
    // first player, a bad move count among the wins is reported as
    // "players[0].gameData.abc.winsData.moves is not a whole number".
    void gameData(const QJsonValue &value, const QString &where, GameData &games)
    {
        if (!value.isObject())
            return fail(where + QStringLiteral(" is not a set of game records"));
        const QJsonObject object = value.toObject();
        // Ends at the first fault. A record inserted just before that does no harm, because
        // player() then discards the whole player.
        for (auto game = object.constBegin(); game != object.constEnd() && !failed(); ++game) {
            const QString at = where + QLatin1Char('.') + game.key();
            if (!game.value().isObject())
                return fail(at + QStringLiteral(" is not a game record"));
            const QJsonObject entry = game.value().toObject();
            auto record = std::make_shared<GameRecord>();
            field(entry, QStringLiteral("isFavourite"), at, record->isFavourite);
            field(entry, QStringLiteral("isFavouriteChanged"), at, record->isFavouriteChanged);
            // A game entry without stats is accepted and keeps the stats that a new GameRecord
            // starts with.
            if (entry.contains(QStringLiteral("stats"))) {
                const QJsonValue stats = entry.value(QStringLiteral("stats"));
                if (!stats.isObject())
                    return fail(at + QStringLiteral(".stats is not a set of plays"));
                plays(stats.toObject(), QStringLiteral("winsData"), at, record->stats->winsData);
                plays(stats.toObject(), QStringLiteral("lossesData"), at, record->stats->lossesData);
            }
            games.insert(game.key(), record);
        }
    }

    // An absent list is no fault and adds nothing, while one that is present must be an array of
    // objects. Plays are appended in the order of the array.
    void plays(const QJsonObject &stats, const QString &key, const QString &where, PlayRecords &plays)
    {
        if (!stats.contains(key))
            return;
        const QString at = where + QLatin1Char('.') + key;
        const QJsonValue value = stats.value(key);
        if (!value.isArray())
            return fail(at + QStringLiteral(" is not a list of plays"));
        for (const QJsonValue &entry : value.toArray()) {
            if (!entry.isObject())
                return fail(at + QStringLiteral(" holds something other than a play"));
            const QJsonObject object = entry.toObject();
            auto play = std::make_shared<PlayRecord>();
            field(object, QStringLiteral("moves"), at, play->moves);
            field(object, QStringLiteral("time"), at, play->time);
            field(object, QStringLiteral("score"), at, play->score);
            // An absent status leaves the one a new PlayRecord has, which then passes through the
            // same check as a stored one.
            field(object, QStringLiteral("status"), at, play->status);
            // "u" means the program ended while the upload ran: send it again.
            if (play->status == PlayRecord::STATUS_UPLOADING)
                play->status = PlayRecord::STATUS_NOT_UPLOADED;
            else if (play->status != PlayRecord::STATUS_IN_PROGRESS && play->status != PlayRecord::STATUS_NOT_UPLOADED
                     && play->status != PlayRecord::STATUS_ON_SERVER)
                return fail(at + QStringLiteral(" has a play of unknown status \"") + play->status
                            + QLatin1Char('"'));
            plays.append(play);
        }
    }

    // Reads a text, a flag or a whole number; an absent key leaves `into` as it is.
    template<typename T>
    void field(const QJsonObject &object, const QString &key, const QString &where, T &into)
    {
        if (!object.contains(key))
            return;
        const QJsonValue value = object.value(key);
        const QString at = where + QLatin1Char('.') + key;
        // The type of the target picks the branch at compile time, and a type other than QString
        // or bool is read as an int. Nothing is converted between kinds: the text "5" is refused
        // for a number, and the number 1 is refused for a flag.
        if constexpr (std::is_same_v<T, QString>) {
            if (value.isString())
                into = value.toString();
            else
                fail(at + QStringLiteral(" is not a text"));
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value.isBool())
                into = value.toBool();
            else
                fail(at + QStringLiteral(" is not true or false"));
        } else {
            // The condition asks whether a number was found, not whether it differs from zero, so
            // a stored 0 is taken.
            if (const std::optional<int> whole = wholeNumber(value))
                into = *whole;
            else
                fail(at + QStringLiteral(" is not a whole number"));
        }
    }

public:
    // JSON has one number type, held here as a double. 3.0 gives 3, while 3.5 is refused because
    // its floor is 3, and 2147483648 is refused because it is one above the largest int. An absent
    // key arrives as an undefined value and gives no number either. It is static and public
    // because read() also needs it for the format and the player index.
    static std::optional<int> wholeNumber(const QJsonValue &value)
    {
        if (!value.isDouble())
            return std::nullopt;
        const double number = value.toDouble();
        // The range has to be tested before the cast, since converting a double that does not fit
        // into an int is undefined behaviour.
        if (std::floor(number) != number || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(number);
    }
};

// Lets read() record the reason and leave in one statement. A caller that passed no error pointer
// still gets the result.
StoreDocument::Result unreadable(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return StoreDocument::Result::Unreadable;
}

} // namespace

QByteArray StoreDocument::write(const SharedObject &store)
{
    QJsonObject document{{FORMAT, FORMAT_VERSION}};
    const std::shared_ptr<PlayerRecord> current = store.currentPlayer();
    // A store that was never given players omits the key, while an empty list is written as [].
    // read() keeps the two apart in the same way.
    if (store.hasPlayers()) {
        QJsonArray players;
        for (const std::shared_ptr<PlayerRecord> &player : store.players())
            players.append(playerToJson(*player));
        document.insert(PLAYERS, players);
    }
    if (current) {
        // The list holds shared pointers, so this looks for the very same object. A record with
        // equal contents but its own allocation gives -1 and is written out in full.
        const qsizetype index = store.players().indexOf(current);
        if (index >= 0)
            document.insert(CURRENT_PLAYER_INDEX, int(index));
        else
            document.insert(CURRENT_PLAYER, playerToJson(*current));
    }
    if (store.hasLogMeInAutomatically())
        document.insert(LOG_ME_IN_AUTOMATICALLY, store.logMeInAutomatically());
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// The format is judged before the rest, then the players, the current player and the login flag
// are checked, and the store is filled last. Keep new checks above the first call that changes the
// store, or a failure could leave it half filled.
StoreDocument::Result StoreDocument::read(const QByteArray &text, SharedObject &store, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return unreadable(error, QStringLiteral("not a JSON document: ") + parseError.errorString());
    if (!json.isObject())
        return unreadable(error, QStringLiteral("not a store"));
    const QJsonObject document = json.object();
    const std::optional<int> format = Reader::wholeNumber(document.value(FORMAT));
    if (!format || *format < 1)
        return unreadable(error, QStringLiteral("no format version"));
    // Decided before any other key is read, so that a newer layout is not mistaken for damage.
    // With FORMAT_VERSION 1, a document of format 2 ends here with the text "format 2, newer than
    // 1".
    if (*format > FORMAT_VERSION) {
        if (error)
            *error = QStringLiteral("format %1, newer than %2").arg(*format).arg(FORMAT_VERSION);
        return Result::WrittenByNewer;
    }

    Reader reader;
    // Stays without a value when the key is absent, which differs from an empty list.
    std::optional<PlayerRecords> players;
    if (document.contains(PLAYERS)) {
        const QJsonValue value = document.value(PLAYERS);
        if (!value.isArray())
            return unreadable(error, QStringLiteral("players is not a list"));
        players.emplace();
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size() && !reader.failed(); ++i) {
            if (auto player = reader.player(array[i], QStringLiteral("players[%1]").arg(i)))
                players->append(player);
        }
    }

    std::shared_ptr<PlayerRecord> current;
    // The index wins if both forms are present. With two players, 0 and 1 are accepted and 2 is
    // refused; an index without a player list is refused as well. This check must come before
    // at(), which needs a valid position.
    if (document.contains(CURRENT_PLAYER_INDEX)) {
        const std::optional<int> index = Reader::wholeNumber(document.value(CURRENT_PLAYER_INDEX));
        if (!index || !players || *index < 0 || *index >= players->size())
            return unreadable(error, QStringLiteral("currentPlayerIndex names no player"));
        // Takes the pointer from the list and not a copy, so changes made through the current
        // player also show in the list.
        current = players->at(*index);
    } else if (document.contains(CURRENT_PLAYER)) {
        current = reader.player(document.value(CURRENT_PLAYER), CURRENT_PLAYER);
    }

    const QJsonValue logMeIn = document.value(LOG_ME_IN_AUTOMATICALLY);
    // An absent key gives an undefined value and passes. An explicit null is not undefined, so it
    // counts as a fault.
    if (!logMeIn.isUndefined() && !logMeIn.isBool())
        return unreadable(error, QStringLiteral("logMeInAutomatically is not true or false"));
    if (reader.failed())
        return unreadable(error, reader.error);

    // Skipped when the document had no list, because setPlayers() would mark the store as having
    // one.
    if (players)
        store.setPlayers(*players);
    // Called with null too when the document names no current player.
    store.setCurrentPlayer(current);
    if (logMeIn.isBool())
        store.setLogMeInAutomatically(logMeIn.toBool());
    return Result::Read;
}
