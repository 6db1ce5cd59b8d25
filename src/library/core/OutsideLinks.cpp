/*
 * Keeps a table of the addresses the program can open and hands them to the desktop's URL handler.
 * The table starts as a copy of the built-in defaults, and load writes configured values over it.
 * An address is checked when open asks for it, through url and isOpenable, and not when it is
 * stored.
 */
#include "library/core/OutsideLinks.h"

#include "library/core/GlobalVars.h"

#include <QDesktopServices>
#include <QHash>
#include <QSettings>
#include <QUrlQuery>

namespace {
const QHash<OutsideLinks::Link, QString> &defaults()
{
    static const QHash<OutsideLinks::Link, QString> table{
        {OutsideLinks::MakersSite, QStringLiteral("https://www.example.com/")},
        {OutsideLinks::FacebookPage, QStringLiteral("https://social.example.com/quorbel")},
        {OutsideLinks::TwitterProfile, QStringLiteral("https://micro.example.com/quorbel")},
        {OutsideLinks::GooglePlusSearch, QStringLiteral("https://plus.example.com/search?q=Quorbel")},
        {OutsideLinks::WebEdition, QStringLiteral("https://www.example.com/QuorbelRozavaruz/")},
        {OutsideLinks::AndroidInstaller, QStringLiteral("https://www.example.com/QuorbelRozavaruz/velmora.apk")},
        {OutsideLinks::DesktopInstaller, QStringLiteral("https://www.example.com/QuorbelRozavaruz/velmora-desktop.zip")},
        {OutsideLinks::EnquiriesMail, QStringLiteral("mailto:enquiries@example.com")},
    };
    return table;
}

// The working table, copied from the defaults on first use and shared by the whole program. The
// defaults stay unchanged so that restoreDefaults can copy them again.
QHash<OutsideLinks::Link, QString> &settings()
{
    static QHash<OutsideLinks::Link, QString> table = defaults();
    return table;
}
} // namespace

QString OutsideLinks::address(Link link)
{
    return settings().value(link);
}

void OutsideLinks::setAddress(Link link, const QString &address)
{
    settings().insert(link, address);
}

QString OutsideLinks::key(Link link)
{
    static const QHash<Link, QString> keys{
        {MakersSite, QStringLiteral("links/makersSite")},
        {FacebookPage, QStringLiteral("links/facebookPage")},
        {TwitterProfile, QStringLiteral("links/twitterProfile")},
        {GooglePlusSearch, QStringLiteral("links/googlePlusSearch")},
        {WebEdition, QStringLiteral("links/webEdition")},
        {AndroidInstaller, QStringLiteral("links/androidInstaller")},
        {DesktopInstaller, QStringLiteral("links/desktopInstaller")},
        {EnquiriesMail, QStringLiteral("links/enquiriesMail")},
    };
    return keys.value(link);
}

void OutsideLinks::load(const QSettings &settings)
{
    // Walks the defaults because they hold an entry for every link. The parameter hides the
    // settings() table here, so writing goes through setAddress. A key that is present but empty
    // replaces the default, and open then refuses that link.
    for (auto link = defaults().cbegin(); link != defaults().cend(); ++link) {
        if (settings.contains(key(link.key())))
            setAddress(link.key(), settings.value(key(link.key())).toString().trimmed());
    }
}

void OutsideLinks::restoreDefaults()
{
    settings() = defaults();
}

QUrl OutsideLinks::url(Link link)
{
    QUrl url(address(link), QUrl::StrictMode);
    // A query already in the address is kept: ?a=1 becomes ?a=1&linkedFrom=velmora-webVersion in
    // the web edition.
    if (link == MakersSite && url.isValid()) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("linkedFrom"), QStringLiteral("velmora-") + GlobalVars::VERSION);
        url.setQuery(query);
    }
    return url;
}

bool OutsideLinks::isOpenable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto address has no host; the recipient sits in its path.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool OutsideLinks::open(Link link)
{
    const QUrl target = url(link);
    if (!isOpenable(target))
        return false;
    // The system's own answer is not passed on, so true means only that the address was handed
    // over.
    QDesktopServices::openUrl(target);
    return true;
}
