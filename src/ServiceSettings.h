#pragma once

#include <QString>

class QSettings;

// The settings of the account web service. The base address (scheme, host and
// any path prefix) has no built-in value: without one every request fails at
// once and the program plays offline. The reset-state password is the old
// password that the forced password change sends for an account whose
// password the service reset.
class ServiceSettings
{
public:
    static inline const QString DEFAULT_RESET_STATE_PASSWORD = QStringLiteral("tulipmoz");
    // Keys in the program's configuration file.
    static inline const QString BASE_ADDRESS_KEY = QStringLiteral("service/baseAddress");
    static inline const QString RESET_STATE_PASSWORD_KEY = QStringLiteral("service/resetStatePassword");

    ServiceSettings() = delete;

    static QString baseAddress();
    static void setBaseAddress(const QString &address);
    static QString resetStatePassword();
    static void setResetStatePassword(const QString &password);
    // Takes the values the configuration holds; a key it lacks keeps its default.
    static void load(const QSettings &settings);
    static void restoreDefaults();
};
