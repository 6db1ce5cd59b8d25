#pragma once

#include <QByteArray>
#include <QString>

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
class StoreDocument
{
public:
    static constexpr int FORMAT_VERSION = 1;

    enum class Result {
        Read,
        Unreadable,        // not a store of ours, or damaged
        WrittenByNewer,    // a format this program does not know yet
    };

    StoreDocument() = delete;

    static QByteArray write(const SharedObject &store);
    // Fills the (new, empty) store from the text; on any failure the store is
    // left as it was and `error` says what was wrong.
    static Result read(const QByteArray &text, SharedObject &store, QString *error = nullptr);
};
