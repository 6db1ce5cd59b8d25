/*
 * Tells a listener that a list changed and in which way, but not which item or where, so a
 * listener that needs those must read the list.
 */
#pragma once

#include <QString>

// The notice a ListHead sends to its listeners after every change.
struct ListChangedEvent
{
    static inline const QString LIST_CHANGED = QStringLiteral("listChanged");
    static inline const QString ADDED_ITEM = QStringLiteral("addedItem");
    static inline const QString REMOVED_ITEM = QStringLiteral("removedItem");
    static inline const QString REMOVED_ALL_ITEMS = QStringLiteral("removedAllItems");

    ListChangedEvent(const QString &type, const QString &listChangedType,
                     bool bubbles = false, bool cancelable = false)
        : type(type), listChangedType(listChangedType), bubbles(bubbles), cancelable(cancelable)
    {
    }

    QString type;
    // ListHead puts one of the three kinds above here; `type` is LIST_CHANGED in each of its
    // notices.
    QString listChangedType;
    bool bubbles;
    bool cancelable;
};
