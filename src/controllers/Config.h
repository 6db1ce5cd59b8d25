#pragma once

#include <QDomElement>
#include <QString>

// The built-in catalogue: one `game` entry per game of the collection, in
// catalogue order (ascending by name), and the default controls texts. The
// document is a Qt resource, parsed once on first use and never changed; all
// texts come back with the surrounding whitespace dropped.
class Config
{
public:
    Config() = delete;

    // Children of a `game` entry; `nameInfo`, `series` and `unique` are optional.
    static inline const QString NAME = QStringLiteral("name");
    static inline const QString NAME_INFO = QStringLiteral("nameInfo");
    static inline const QString NAME_CODE = QStringLiteral("nameCode");
    static inline const QString ODDS = QStringLiteral("odds");
    static inline const QString HELP = QStringLiteral("help");
    static inline const QString AUTO_COMPLETE_ENABLED = QStringLiteral("autoCompleteEnabled");
    static inline const QString NUMBER_OF_PACKS = QStringLiteral("numberOfPacks");
    static inline const QString TYPE = QStringLiteral("type");
    static inline const QString SERIES = QStringLiteral("series");
    static inline const QString TIME = QStringLiteral("time");
    static inline const QString DIFFICULTY = QStringLiteral("difficulty");
    static inline const QString SKILL = QStringLiteral("skill");
    static inline const QString UNIQUE = QStringLiteral("unique");

    // Children of `help`; `controls` is optional.
    static inline const QString LAYOUT = QStringLiteral("layout");
    static inline const QString GOAL = QStringLiteral("goal");
    static inline const QString DESCRIPTION = QStringLiteral("description");
    static inline const QString CONTROLS = QStringLiteral("controls");

    // The `numberOfPacks` of the games played with a stripped pack.
    static inline const QString STRIPPED_PACK = QStringLiteral("0.5");

    // The root element `games` of the parsed document.
    static const QDomElement &games();

    static int numberOfGames();
    // The entry at a position in catalogue order; a null element outside the catalogue.
    static QDomElement gameAt(int index);
    // The entry whose nameCode is exactly this text; a null element for any other text.
    static QDomElement gameByCode(const QString &nameCode);

    // The text of a child of the entry; empty when the entry has no such child.
    static QString text(const QDomElement &game, const QString &child);
    static bool hasChild(const QDomElement &game, const QString &child);
    // The entry's name, followed by its nameInfo in brackets when it has one: "Klondike (Deal 1)".
    static QString fullName(const QDomElement &game);
    // The text of a child of the entry's `help` (layout, goal or description).
    static QString helpText(const QDomElement &game, const QString &child);
    static bool hasControls(const QDomElement &game);

    // The controls text of the running edition: the entry's own when it has
    // `controls`, else the catalogue's default.
    static QString controlsText(const QDomElement &game);
    static QString defaultControlsText();

    // The few values that are read as more than text.
    static int odds(const QDomElement &game);
    // Only the text "true" counts as true (autoCompleteEnabled, unique).
    static bool isTrue(const QDomElement &game, const QString &child);
    static bool isStrippedPack(const QDomElement &game);
};
