#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// The addresses the program opens in the system's browser or mail program.
// Each is a setting of the configuration file (the one that holds the account
// service's settings) with a built-in placeholder as its default; only http,
// https and mailto addresses are ever opened, whatever a setting holds.
class OutsideLinks
{
public:
    enum Link {
        MakersSite,       // gets the query key linkedFrom, naming this product and edition
        FacebookPage,
        TwitterProfile,
        GooglePlusSearch,
        WebEdition,       // the web edition's page in the maker's product folder
        AndroidInstaller,
        DesktopInstaller, // one file for Windows and Mac
        EnquiriesMail,
    };

    OutsideLinks() = delete;

    static QString address(Link link);
    static void setAddress(Link link, const QString &address);
    // The link's key in the configuration file, as "links/makersSite".
    static QString key(Link link);
    // Takes the addresses the configuration holds; a key it lacks keeps its default.
    static void load(const QSettings &settings);
    // Back to every default.
    static void restoreDefaults();

    // The address that opening the link hands over, with the maker's site's linkedFrom.
    static QUrl url(Link link);
    static bool isOpenable(const QUrl &url);
    // Hands the link to the system; false, and nothing opened, for an address that is not openable.
    static bool open(Link link);
};
