#pragma once

#include <QString>

// The edition of the running build and the names of the three editions.
class GlobalVars
{
public:
    GlobalVars() = delete;

    static inline const QString WEB_VERSION = QStringLiteral("webVersion");
    static inline const QString DESKTOP_VERSION = QStringLiteral("desktopVersion");
    static inline const QString MOBILE_VERSION = QStringLiteral("mobileVersion");
    static inline const QString VERSION_NUMBER = QStringLiteral("2.1");

    // Set once, by the main menu at start-up, before any screen exists.
    static inline QString VERSION = WEB_VERSION;
};
