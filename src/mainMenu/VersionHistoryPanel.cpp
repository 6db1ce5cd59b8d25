/*
 * Turns a table of release notes into an XML document and hands it to the scrolling list panel
 * that shows it. The document is built on the first call of versionHistory() and kept for the rest
 * of the run. The constructor does no work beyond passing that document's root element to its base
 * class.
 */
#include "mainMenu/VersionHistoryPanel.h"

#include <QDomDocument>

namespace {
QDomDocument makeDocument()
{
    // Each row is a version and its text. The rows are shown in table order, so a new release goes
    // at the end.
    static const char *const releases[][2] = {
        {"1.20", "The first release: 158 patience games, each with a help page on its layout, goal and rules, with "
                 "undo and redo, and with statistics of every game kept on the device."},
        {"1.21", "Favourites: the star on a game's row or help page marks it, and the list can show only the marked "
                 "games."},
        {"1.22", "The game list can be filtered by decks, type, time, skill, odds, plays, wins and unique games, and "
                 "sorted by any of its columns."},
        {"1.23", "Player accounts: statistics, favourites and settings are kept in step with your online account, "
                 "and you can still play as a guest."},
        {"1.24", "Scoring tables on the help pages of Poker Square and Cribbage Square. A terminology page explains "
                 "the words the help pages use."},
        {"2.00", "Made for touch screens: long lists are dragged and flung with a finger, and a double tap sends a "
                 "card to a foundation."},
        {"2.10", "Five table backgrounds to choose from. Long columns can be shown in full, and the table dragged to "
                 "see all of it."},
        {"2.20", "Keyboard shortcuts for the game screen, listed on the hotkeys page, and a setting for the speed of "
                 "the cards."},
    };
    QDomDocument document;
    QDomElement list = document.createElement(QStringLiteral("versionHistory"));
    document.appendChild(list);
    // appendChild() returns the node it added, so the text node lands inside the new element and
    // not beside it.
    auto add = [&](const QString &tag, const QString &text) {
        list.appendChild(document.createElement(tag)).appendChild(document.createTextNode(text));
    };
    add(QStringLiteral("header"), QStringLiteral("VERSION HISTORY"));
    add(QStringLiteral("title"), QStringLiteral("What each version of the game brought, from the oldest to the "
                                                "newest. Development goes on, and more updates will follow."));
    // The first row becomes the item "1.20: The first release: ...". The texts are read as
    // Latin-1, so a character outside ASCII would come out wrong from a UTF-8 source.
    for (const auto &release : releases)
        add(QStringLiteral("item"), QLatin1String(release[0]) + QStringLiteral(": ") + QLatin1String(release[1]));
    return document;
}
} // namespace

QDomElement VersionHistoryPanel::versionHistory()
{
    // Elements are handles onto this one document, so a caller that edits the returned element
    // changes it for later callers too.
    static const QDomDocument document = makeDocument();
    return document.documentElement();
}

// versionHistory() is static, so it can be called here before the base class is built.
VersionHistoryPanel::VersionHistoryPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : ScrollablePanelWithList(std::move(sharedObject), versionHistory(), parent)
{
}
