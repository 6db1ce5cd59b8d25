#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// The service's preferences answer with every field: the mail flags off and
// on, the game options of a player who turned most of them off, speed 17, the
// theme "ocean". `changes` give fields other texts, or leave them out (a null text).
inline QByteArray preferencesDocument(const QList<std::pair<const char *, const char *>> &changes = {})
{
    const QList<std::pair<const char *, const char *>> fields{
        {"receiveGameUpdates", "f"}, {"receiveNewsletter", "t"}, {"showAnimations", "0"},
        {"enableAutoComplete", "0"}, {"playSounds", "1"},       {"showPlaceholderNumbers", "0"},
        {"cardMoveSpeed", "17"},     {"background", "ocean"},
    };
    QByteArray document = "<preferences>";
    for (auto [name, text] : fields) {
        for (const auto &[changedName, changedText] : changes) {
            if (qstrcmp(name, changedName) == 0)
                text = changedText;
        }
        if (text)
            document += QByteArray("<") + name + ">" + text + "</" + name + ">";
    }
    return document + "</preferences>";
}
