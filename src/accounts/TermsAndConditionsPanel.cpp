/*
 * Builds the registration terms as a small DOM document in memory and passes its root to the base
 * ScrollablePanelWithList. The wording lives in the constants below, so a change of text needs no
 * change to the building code.
 */
#include "accounts/TermsAndConditionsPanel.h"

#include <QDomDocument>

namespace {
const QString HEADER = QStringLiteral("TERMS & CONDITIONS");
const QString INTRODUCTION = QStringLiteral("Please read these points before you register.");
const QStringList POINTS{
    QStringLiteral("We use your email address to send you a new password when you ask for one. We send you game "
                   "updates and our monthly newsletter only while you choose to receive them, and you can change "
                   "that choice at any time in the mail settings."),
    QStringLiteral("You must be over 13 years old to register. We ask for your date of birth only to check this."),
    QStringLiteral("Your username may be shown to other players, for example beside your statistics, so do not make "
                   "it your real name or anything else that tells who you are."),
    QStringLiteral("The statistics of the games you play, and your favourites and settings, are kept with your "
                   "account on our server, so that you find them on every device you log in on."),
    QStringLiteral("We hope you enjoy the games."),
};
} // namespace

QDomElement TermsAndConditionsPanel::terms()
{
    // Built on the first call and kept until the program ends. A QDomElement is a handle to shared
    // nodes, so a caller that edits the returned element changes what later calls return.
    static const QDomDocument document = [] {
        QDomDocument made;
        QDomElement root = made.createElement(QStringLiteral("list"));
        made.appendChild(root);
        // Text goes in as a text node, so characters such as the "&" in the header need no
        // escaping in the constants.
        auto add = [&made, &root](const QString &tag, const QString &text) {
            QDomElement element = made.createElement(tag);
            element.appendChild(made.createTextNode(text));
            root.appendChild(element);
        };
        // Children are appended in call order: header, title, then one item per point, which makes
        // seven children for the five points.
        add(QStringLiteral("header"), HEADER);
        add(QStringLiteral("title"), INTRODUCTION);
        for (const QString &point : POINTS)
            add(QStringLiteral("item"), point);
        return made;
    }();
    return document.documentElement();
}

TermsAndConditionsPanel::TermsAndConditionsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : ScrollablePanelWithList(std::move(sharedObject), terms(), parent)
{
}
