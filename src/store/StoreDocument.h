#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SharedObject;

// The text form of the local store: one JSON document with a format version.
//
//   { "format": 1,
//     "players": [ record, ... ],
//     "currentPlayerIndex": 0,           // the current player is players[0] ...
//     "currentPlayer": record,           // ... or a record of its own (the guest)
//     "logMeInAutomatically": true }
//
// A record is { "name", "password", "newPlayer", "options": { the fields of
// PlayerOptions }, "gameData": { nameCode: { "stats": { "winsData": [play],
// "lossesData": [play] }, "isFavourite", "isFavouriteChanged" } } } and a play
// { "moves", "time", "score", "status" }. An absent key is one that an older
// version did not write: it takes its default.
//
// One value that cannot be read costs only what it belongs to: a play, a
// game's list of plays, a player without a readable name; a flag, a setting
// or a password that cannot be read takes its default. Everything else is read.
class StoreDocument
{
public:
    static constexpr int FORMAT_VERSION = 1;

    enum class Result {
        Read,
        Repaired,          // read, but for the parts listed in `dropped`
        Unreadable,        // not a store of ours, or damaged throughout
        WrittenByNewer,    // a format this program does not know yet
    };

    StoreDocument() = delete;

    static QByteArray write(const SharedObject &store);
    // Fills the (new, empty) store from the text. When the document as a whole
    // cannot be read the store is left as it was and `error` says what was
    // wrong; when parts of it were left out, `dropped` names each in plain words.
    static Result read(const QByteArray &text, SharedObject &store, QString *error = nullptr,
                       QStringList *dropped = nullptr);
};
