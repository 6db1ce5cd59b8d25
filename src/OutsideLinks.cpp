/*
 * Keeps a replaceable table of outside addresses, turns an entry into a URL and hands it to the
 * desktop if its form is acceptable. The working table starts as a copy of the fixed defaults and
 * is shared by the whole program, so a changed address holds for later calls until the defaults
 * are restored.
 */
#include "OutsideLinks.h"

#include "GlobalVars.h"

#include <QDesktopServices>
#include <QHash>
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

// Returned by reference, so callers change the shared table itself. The copy is made on first use.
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

void OutsideLinks::restoreDefaults()
{
    settings() = defaults();
}

QUrl OutsideLinks::url(Link link)
{
    // Strict parsing makes a malformed address invalid instead of repairing it, and isOpenable
    // then turns it down.
    QUrl url(address(link), QUrl::StrictMode);
    if (link == MakersSite && url.isValid()) {
        // Starts from the address's own query, so existing parameters survive: ?a=1 becomes
        // ?a=1&linkedFrom=velmora- plus the version.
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
    // A mail address has no host; the recipient is in the path, so that is what must be present.
    // Web addresses need a host, and other schemes are refused.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool OutsideLinks::open(Link link)
{
    const QUrl target = url(link);
    if (!isOpenable(target))
        return false;
    QDesktopServices::openUrl(target);
    return true;
}
