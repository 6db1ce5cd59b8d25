/*
 * Reads the game catalogue from an XML resource and answers lookups on it. The first call to
 * catalogue() parses the document, trims its texts and indexes the entries by code; later calls
 * share that one constant object. The accessors work on the elements handed out and pass null
 * elements along, so a missing entry or child ends as empty text, zero or false instead of an
 * error.
 */
#include "controllers/Config.h"

#include "library/core/GlobalVars.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QVector>

namespace {

const QString CATALOGUE_RESOURCE = QStringLiteral(":/assets/games.xml");

// Drops the layout whitespace around every text, so that readers get the bare values.
void trimTexts(QDomNode node)
{
    // The next sibling is fetched before the child may be removed, because a removed node no
    // longer leads to its siblings.
    for (QDomNode child = node.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        if (child.isText()) {
            const QString trimmed = child.nodeValue().trimmed();
            if (trimmed.isEmpty())
                node.removeChild(child);
            else
                child.setNodeValue(trimmed);
        } else {
            trimTexts(child);
        }
        child = next;
    }
}

// The hash stores positions in `entries`, so the two must be filled together and keep their order.
struct Catalogue
{
    QDomDocument document;
    QDomElement root;
    QVector<QDomElement> entries;
    QHash<QString, int> indexByCode;

    Catalogue()
    {
        QFile file(CATALOGUE_RESOURCE);
        // The document is built into the program; an unreadable one leaves the
        // catalogue empty rather than half-read.
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return;
        trimTexts(document);
        root = document.documentElement();
        for (QDomElement game = root.firstChildElement(QStringLiteral("game")); !game.isNull();
             game = game.nextSiblingElement(QStringLiteral("game"))) {
            // The size is read before the append, so it is the position this entry is about to
            // get: 0 for the first game. A repeated code would point to its last entry.
            indexByCode.insert(Config::text(game, Config::NAME_CODE), entries.size());
            entries.append(game);
        }
    }
};

const Catalogue &catalogue()
{
    static const Catalogue parsed;
    return parsed;
}

QString editionChild()
{
    if (GlobalVars::VERSION == GlobalVars::MOBILE_VERSION)
        return QStringLiteral("mobile");
    if (GlobalVars::VERSION == GlobalVars::DESKTOP_VERSION)
        return QStringLiteral("desktop");
    return QStringLiteral("web");
}

} // namespace

const QDomElement &Config::games()
{
    return catalogue().root;
}

int Config::numberOfGames()
{
    return int(catalogue().entries.size());
}

QDomElement Config::gameAt(int index)
{
    const auto &entries = catalogue().entries;
    // With 3 entries, 0 to 2 are valid; -1 and 3 give a null element.
    return index >= 0 && index < entries.size() ? entries.at(index) : QDomElement();
}

QDomElement Config::gameByCode(const QString &nameCode)
{
    const Catalogue &parsed = catalogue();
    const auto found = parsed.indexByCode.constFind(nameCode);
    return found == parsed.indexByCode.cend() ? QDomElement() : parsed.entries.at(*found);
}

QString Config::text(const QDomElement &game, const QString &child)
{
    return game.firstChildElement(child).text();
}

bool Config::hasChild(const QDomElement &game, const QString &child)
{
    return !game.firstChildElement(child).isNull();
}

QString Config::fullName(const QDomElement &game)
{
    const QString name = text(game, NAME);
    if (!hasChild(game, NAME_INFO))
        return name;
    return name + QStringLiteral(" (") + text(game, NAME_INFO) + QLatin1Char(')');
}

QString Config::helpText(const QDomElement &game, const QString &child)
{
    return text(game.firstChildElement(HELP), child);
}

bool Config::hasControls(const QDomElement &game)
{
    return hasChild(game.firstChildElement(HELP), CONTROLS);
}

QString Config::controlsText(const QDomElement &game)
{
    // The default is chosen by the presence of `controls` alone. An entry that has `controls`
    // without a child for the running edition yields empty text, not the default.
    if (!hasControls(game))
        return defaultControlsText();
    return text(game.firstChildElement(HELP).firstChildElement(CONTROLS), editionChild());
}

QString Config::defaultControlsText()
{
    return text(games().firstChildElement(QStringLiteral("defaultControls")), editionChild());
}

int Config::odds(const QDomElement &game)
{
    // A missing or non-numeric text gives 0.
    return text(game, ODDS).toInt();
}

bool Config::isTrue(const QDomElement &game, const QString &child)
{
    return text(game, child) == QStringLiteral("true");
}

bool Config::isStrippedPack(const QDomElement &game)
{
    return text(game, NUMBER_OF_PACKS) == STRIPPED_PACK;
}
